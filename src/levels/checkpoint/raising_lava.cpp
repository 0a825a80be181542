/*
 * Raises an object towards a height set by the player's progress, jumping there when the level
 * starts and climbing at a steady speed afterwards.
 */
#include "levels/checkpoint/raising_lava.h"

#include "engine/content/fields.h"
#include "levels/checkpoint/level_init.h"

namespace Cragspire::Levels {

void RaisingLava::Describe(Fields& fields) {
    fields("_levelInit", _levelInit);
    fields("_riseSpeed", _riseSpeed);
}

Task<> RaisingLava::Init() {
    if (!_levelInit) co_return;
    _points = _levelInit->oPoints;
    // The start goes in front of a list whose entry 0 already stands for it, which shifts
    // everything by one: at save point 3, entry 3 is save point 2.
    _points.insert(_points.begin(), _levelInit->startPoint);
    // A start at height 2 with lava at -8 gives 10, so a target point at 15 puts the lava at 5.
    _offset = _points.front()->Position().y - Object().Position().y;
    MoveTo(TargetHeight());
}

void RaisingLava::Update() {
    if (_points.empty()) return;
    const float next = Object().Position().y + Time().Delta() * _riseSpeed;
    // A step that would reach or pass the target isn't taken, so a lower target leaves the lava
    // where it is.
    if (next < TargetHeight()) MoveTo(next);
}

float RaisingLava::TargetHeight() const {
    return _points[static_cast<size_t>(GetPoint())]->Position().y - _offset;
}

void RaisingLava::MoveTo(float height) {
    const Vec3 position = Object().Position();
    Object().SetPosition({position.x, height, position.z});
}

}  // namespace Cragspire::Levels
