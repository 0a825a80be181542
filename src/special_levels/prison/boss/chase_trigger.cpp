/*
 * Picks whom the boss follows. OnTriggerStay() offers each character inside as a candidate, and
 * the nearer one wins. LateUpdate() drops a target that is gone or reached, counts the time
 * without one in _iterator, and then makes home the target.
 */
#include "special_levels/prison/boss/chase_trigger.h"

#include "core/extensions/collider_extensions.h"
#include "engine/content/fields.h"
#include "engine/navigation/path_finder.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/collider.h"

namespace Cragspire::Levels::Prison {

void ChaseTrigger::Describe(Fields& fields) {
    fields.Required("_pathFinder", _pathFinder);
    fields.Required("_bossFollower", _bossFollower);
    fields("_returnTime", _returnTime);
    fields.Required("_startPositionTransform", _startPositionTransform);
    fields.Operation("ResetIterator", this, &ChaseTrigger::ResetIterator);
}

void ChaseTrigger::OnTriggerStay(Collider& other) {
    if (!_pathFinder || !_bossFollower || !(IsPlayer(other) || IsBot(other))) return;
    SceneObject& candidate = other.Object();
    // The boss is on the bots' layer too.
    if (candidate.FindInParents<PathFollower>() == _bossFollower.Get() || IsChasingCloserThan(candidate)) return;
    SetTarget(&candidate);
    // If no point is found, the candidate is still the target and the follower keeps its former
    // destination.
    if (const std::optional<Vec3> floor = _pathFinder->NearestPoint(candidate.Position()))
        _bossFollower->SetDestination(*floor);
}

// Home or no target gives way to any candidate. The comparison is strict, so the present target,
// at 4 against its own 4, is not held back and has its destination refreshed as it moves; another
// at 6 is turned away.
bool ChaseTrigger::IsChasingCloserThan(const SceneObject& candidate) const {
    if (!_currentTarget || _currentTarget == _startPositionTransform) return false;
    const Vec3 boss = _bossFollower->Object().Position();
    return Distance(boss, _currentTarget->Position()) < Distance(boss, candidate.Position());
}

void ChaseTrigger::OnTriggerExit(Collider& other) {
    if (_currentTarget == &other.Object()) SetTarget(nullptr);
}

void ChaseTrigger::LateUpdate() {
    if (!_bossFollower) return;
    // One who dies is switched off, and sends no exit.
    const bool isGone = _currentTarget && !_currentTarget->IsActiveInHierarchy();
    // _iterator needs no reset here: it was zeroed when the target was set and stands still while
    // there is one. A reached character that stays inside is taken up again by OnTriggerStay().
    if (isGone || _bossFollower->ReachedDestination() || _bossFollower->ReachedEndOfPath()) _currentTarget = nullptr;
    if (_currentTarget) return;

    _iterator += Time().Delta();
    if (_iterator < _returnTime) return;
    _bossFollower->SetDestination(_startPositionTransform->Position());
    SetTarget(_startPositionTransform.Get());
}

void ChaseTrigger::SetTarget(SceneObject* target) {
    _currentTarget = target;
    _iterator = 0;
}

}  // namespace Cragspire::Levels::Prison
