/*
 * Subscribes once, at start, to the character's move, rail and pause events and answers them on
 * one shared audio source. Because moves and rails share that source, a sound played with
 * stopPrevious also cuts whatever else the source is playing. Lists of clips go through
 * PlayRandom, which picks one and stops the previous sound; single clips go straight to Play.
 * Lists and clips left empty are skipped.
 */
#include "character/presentation/player_audio.h"

#include "character/player/player.h"
#include "character/presentation/level_pause_events.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void PlayerAudio::Describe(Fields& fields) {
    fields.Required("m_audio", m_audio);
    fields("jump", jump);
    fields("hurt", hurt);
    fields("attack", attack);
    fields("lift", lift);
    fields("maneuver", maneuver);
    fields("spin", spin);
    fields("pickUp", pickUp);
    fields("drop", drop);
    fields("airDive", airDive);
    fields("stompSpin", stompSpin);
    fields("stompLanding", stompLanding);
    fields("ledgeGrabbing", ledgeGrabbing);
    fields("dash", dash);
    fields("startRailGrind", startRailGrind);
}

void PlayerAudio::OnStart() {
    for (const std::vector<SoundClip>* clips : {&jump, &hurt, &attack, &lift, &maneuver}) Preload(*clips);
    for (const SoundClip* clip :
         {&spin, &pickUp, &drop, &airDive, &stompSpin, &stompLanding, &ledgeGrabbing, &dash, &startRailGrind})
        Preload(*clip);
    Player& player = Object().Get<Player>();
    ListenToMoves(player);
    ListenToRails(player);
    ListenToPause();
}

void PlayerAudio::PlayRandom(const std::vector<SoundClip>& clips) {
    if (!clips.empty()) Play(clips[_random.Index(clips.size())], true);
}

void PlayerAudio::Play(const SoundClip& clip, bool stopPrevious) {
    // Checked before the stop, so an unset clip leaves the present sound running.
    if (!clip) return;
    if (stopPrevious) m_audio->Stop();
    m_audio->PlayOneShot(clip);
}

void PlayerAudio::ListenToMoves(Player& player) {
    PlayerEvents& events = player.playerEvents;
    events.OnJump.Subscribe(this, [this] { PlayRandom(jump); });
    events.OnHurt.Subscribe(this, [this] { PlayRandom(hurt); });
    events.OnLedgeClimbing.Subscribe(this, [this] { PlayRandom(lift); });
    events.OnBackflip.Subscribe(this, [this] { PlayRandom(maneuver); });
    events.OnThrow.Subscribe(this, [this] { Play(drop, false); });
    events.OnStompStarted.Subscribe(this, [this] { Play(stompSpin, false); });
    events.OnStompLanding.Subscribe(this, [this] { Play(stompLanding, true); });
    events.OnLedgeGrabbed.Subscribe(this, [this] { Play(ledgeGrabbing, false); });
    events.OnDashStarted.Subscribe(this, [this] { Play(dash, true); });

    // The references bind to the members passed below, not to locals, so the returned handlers
    // stay valid after this function ends. The voice comes first because PlayRandom stops the
    // source: the other way round it would cut off the effect.
    const auto layered = [this](const std::vector<SoundClip>& voice, const SoundClip& effect) {
        return [this, &voice, &effect] {
            PlayRandom(voice);
            Play(effect, false);
        };
    };
    events.OnPickUp.Subscribe(this, layered(lift, pickUp));
    events.OnSpin.Subscribe(this, layered(attack, spin));
    events.OnAirDive.Subscribe(this, layered(attack, airDive));
}

void PlayerAudio::ListenToRails(Player& player) {
    player.entityEvents.OnRailsEnter.Subscribe(this, [this] {
        Play(startRailGrind, false);
        // Starts the source's own sound beside the one-shot above; OnRailsExit stops it.
        m_audio->Play();
    });
    player.entityEvents.OnRailsExit.Subscribe(this, [this] { m_audio->Stop(); });
}

void PlayerAudio::ListenToPause() {
    ILevelPauseEvents* pauser = ILevelPauseEvents::Known();
    // Looked up once, at start: without a pauser by then, the sounds take no notice of pauses.
    if (!pauser) return;
    pauser->OnPause.Subscribe(this, [this] { m_audio->Pause(); });
    pauser->OnUnpause.Subscribe(this, [this] { m_audio->Resume(); });
}

}  // namespace MOSSGATE::StrideKit
