#pragma once

#include "core/contracts/save_load.h"
#include "core/game.h"

namespace Engine {
class Rigidbody;
}

namespace Cragspire {

class ShowOnTriggerEnter;

/// Sets the frame rate that the game aims for.
class FrameSetting final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    int _frames = 30;  ///< A second; 0 follows the display.
};

// Two marks that content may put on an object; they do nothing.
class EnablerEditor final : public Component {};
class CoinAnimator final : public Component {};

/// Lets one scene event tell others to show or to hide something.
class AnimationTag final : public Component {
public:
    Event<bool> OnHide;
    Vec3 DefaultPos{0};

    void Describe(Fields& fields) override;
    void OnCreate() override { DefaultPos = Object().Position(); }
};

/// Notes in the save store which level's bonus zone the player entered last.
class LevelCallSetter final : public Component {
public:
    static constexpr std::string_view SAVE_KEY = "LevelBonus";

    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);

private:
    void OnEnter();

    int _pointNumber = 0;
    Ref<ShowOnTriggerEnter> _showOn;
    Save::ISaveLoad* _saveLoad = nullptr;
};

/// Rids the scene of its climbing holds: the triggers, and the fitters that size them.
class CleanupClimbup final : public Component {
public:
    void Describe(Fields& fields) override;
    static void Clear();
};

}  // namespace Cragspire

namespace Cragspire::Levels {

/// Puts a ball that enters its trigger back where it began.
class BallReset final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Rigidbody> _ball;
    Ref<SceneObject> _ballStartPoint;
};

}  // namespace Cragspire::Levels
