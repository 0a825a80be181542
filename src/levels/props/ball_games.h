#pragma once

#include <optional>

#include "core/game.h"

namespace Engine {
class Animator;
class AudioSource;
class Line;
class Rigidbody;
class Text;
}  // namespace Engine

namespace Cragspire {

/// Lobs a ball onto a target, on request or on the space key. A shot sets the gravity of the whole scene.
class ball final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void Shot();

private:
    struct LaunchData {
        Vec3 initialVelocity;
        float timeToTarget;  ///< Seconds.
    };

    /// Empty when the target lies above the top of the arc.
    std::optional<LaunchData> CalculateLaunchData() const;
    void DrawPath();

    Ref<Rigidbody> ball_;
    Ref<SceneObject> target;
    float h = 25;         ///< Metres from the ball to the top of its arc.
    float gravity = -18;  ///< Metres a second squared, upwards.
    bool debugPath = false;
    std::optional<Vec3> _gravityBefore;
};

/// Cheers when a ball enters it; on an object tagged "Target" it also brings out a bridge.
class basket final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Animator> animator;
    Ref<SceneObject> Bridge;
    Ref<AudioSource> _audioSource;
};

/// A goal: it counts its ball in, and puts it back on the spot.
class FootballMinigame final : public Component {
public:
    Event<> OnGoal;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Rigidbody> _ball;
    Ref<SceneObject> _ballStartPoint;
    Ref<Text> _goalsText;
    int _goalsCount = 0;
};

}  // namespace Cragspire
