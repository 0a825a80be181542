#pragma once

#include "core/game.h"

namespace Engine {
class PathFinder;
class PathFollower;
}  // namespace Engine

namespace Cragspire::Levels::Prison {

/// Sends the boss after the nearest character inside its trigger, and home a while after it has lost them all.
class ChaseTrigger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void LateUpdate() override;

    void ResetIterator() { _iterator = 0; }

private:
    bool IsChasingCloserThan(const SceneObject& candidate) const;
    void SetTarget(SceneObject* target);

    Ref<PathFinder> _pathFinder;
    Ref<PathFollower> _bossFollower;
    float _returnTime = 2;                     ///< Seconds.
    Ref<SceneObject> _startPositionTransform;  ///< The boss's home.

    Ref<SceneObject> _currentTarget;
    float _iterator = 0;  ///< Seconds without a target.
};

}  // namespace Cragspire::Levels::Prison
