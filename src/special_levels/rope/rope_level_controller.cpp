/*
 * Turns the rope at a steady rate and runs the timed bonus that changes it. StartBonus sets the
 * multiplier and starts a countdown task, which raises one event as it begins and another when it
 * has put the speed back. The view reads the remaining time in each frame, and the sound player
 * counts the rope's colliders on its own.
 */
#include "special_levels/rope/rope_level_controller.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "special_levels/ragdoll/ragdoll_switch.h"

namespace Cragspire::Levels::Rope {

void RopeLevelController::Describe(Fields& fields) {
    fields("_rotateSpeed", _rotateSpeed);
    fields("_rotateMaxSpeedMultiplier", _rotateMaxSpeedMultiplier);
    fields("_rotateMinSpeedMultiplier", _rotateMinSpeedMultiplier);
    fields("_bonusTimeInSeconds", _bonusTimeInSeconds);
    fields.Required("_objectToRotate", _objectToRotate);
    fields("OnBonusActivate", OnBonusActivate);
    fields("OnBonusAvailable", OnBonusAvailable);
    fields.Operation("Stop", this, &RopeLevelController::Stop);
}

void RopeLevelController::Update() {
    _objectToRotate->RotateLocal(AngleAxis(Speed() * Time().Delta(), Axis::Forward));
}

void RopeLevelController::Stop() {
    _bonus.Cancel();
    _currentMultiplier = 1;
}

void RopeLevelController::StartBonus(float multiplier) {
    // The old countdown has to go first, or it would end in the middle of the new bonus and set
    // the multiplier back to 1.
    _bonus.Cancel();
    _currentMultiplier = multiplier;
    _bonus = Start(CountDown());
}

Task<> RopeLevelController::CountDown() {
    OnBonusActivate.Raise();
    for (float elapsed = 0; elapsed <= _bonusTimeInSeconds;) {
        // The time left is stored before the frame is added, and the loop ends once elapsed passes
        // the limit, so it never falls below zero.
        _timer = _bonusTimeInSeconds - elapsed;
        elapsed += Time().Delta();
        co_await NextFrame();
    }
    _currentMultiplier = 1;
    OnBonusAvailable.Raise();
}

void RopeBonusTimeView::Describe(Fields& fields) {
    fields.Required("_text", _text);
    fields.Required("_levelController", _levelController);
}

void RopeBonusTimeView::Update() {
    // The cast drops the fraction, so 59.9 seconds show as 59.
    _text->Format("{}", static_cast<int>(_levelController->Timer()));
}

void OnRopeEnterSoundPlayer::Describe(Fields& fields) {
    fields("_soundToPlay", _soundToPlay);
}

void OnRopeEnterSoundPlayer::OnTriggerEnter(Collider& other) {
    // Three pieces entering in turn count 1, 2, 3 and sound once; all three must leave before it
    // can sound again.
    if (other.Object().Find<RagdollTrigger>() && ++_piecesInside == 1) Settings::SoundHolder::PlayOneShot(_soundToPlay);
}

void OnRopeEnterSoundPlayer::OnTriggerExit(Collider& other) {
    // OnDisable clears the count, so an exit that comes later could take it to -1, and the next
    // entry would then reach 0 and stay silent.
    if (other.Object().Find<RagdollTrigger>()) _piecesInside = std::max(_piecesInside - 1, 0);
}

}  // namespace Cragspire::Levels::Rope
