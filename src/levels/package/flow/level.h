#pragma once

#include "character/player/player.h"
#include "character/presentation/level_pause_events.h"
#include "core/scene_tools/ui_animator.h"
#include "levels/package/required_singleton.h"

namespace MOSSGATE::StrideKit {

class PlayerCamera;

/// Knows the level's player, and steps its platforms and then its bodies, once a frame each: both leave their own
/// step to it.
class Level final : public LevelSingleton<Level> {
public:
    int ExecutionOrder() const override { return Entity::UpdateOrder; }
    void OnStart() override;
    void Update() override;

    /// The scene's first, built. Throws when there is none.
    Player& player();
    PlayerCamera* camera() const;

private:
    Ref<Player> m_player;
    std::vector<Ref<Entity>> m_entities;
    std::vector<Ref<Platform>> m_platforms;
};

/// Holds the player still for a moment, and then starts the clock.
class LevelStarter final : public LevelSingleton<LevelStarter> {
public:
    Event<> OnStarted;
    float enablePlayerDelay = 1;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnStart() override { StartRoutine(Routine()); }

private:
    Task<> Routine();
};

/// Stops the game's time and shows the pause screen.
class LevelPauser final : public LevelSingleton<LevelPauser>, public ILevelPauseEvents {
public:
    Ref<Hurdleland::Tools::UIAnimator> pauseScreen;
    bool canPause = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool paused() const { return m_paused; }
    void Pause(bool value);

private:
    bool m_paused = false;
};

/// Ends a pause, forbids another and takes the controls away: the beginning of every way out of play.
void SuspendPlay();

/// The level's operations, for scene events and buttons.
class LevelController final : public Component {
public:
    void Describe(Fields& fields) override;
};

}  // namespace MOSSGATE::StrideKit
