/*
 * Builds tweens that shake a value or an object's local pose. The swings are planned at random
 * once, when the tween is made, and the tween then only interpolates between their ends. The
 * position, rotation and scale versions capture the rest value at that time and add each offset to
 * it, so that offsets do not pile up.
 */
#include "engine/animation/shake.h"

#include <glm/common.hpp>

#include "engine/scene/world.h"

namespace Engine {
namespace {

/// The ends of the swings, from rest to rest.
std::vector<Vec3> PlanSwings(const Shake& shake) {
    // At least two, one out and one back. Ten vibrations a second for 0.5 seconds give 5 swings
    // between 6 ends, the first and last of which are zero.
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrations) * shake.seconds));
    const float leastStray = shake.randomnessMode == ShakeRandomness::Full ? -shake.randomness : 0;
    std::vector<Vec3> ends{Vec3(0)};
    float heading = Rng().Range(0.0F, 360.0F);
    for (int swing = 0; swing < count - 1; ++swing) {
        heading += 180 + Rng().Range(leastStray, shake.randomness);
        const Vec3 direction = Euler(0, Rng().Range(leastStray, shake.randomness), heading) * Axis::Right;
        // With 5 swings the reach goes 1, 0.8, 0.6, 0.4 before the final rest.
        const float reach = shake.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(count) : 1;
        ends.push_back(direction * shake.strength * reach);
    }
    ends.emplace_back(0);
    return ends;
}

}  // namespace

Tween ShakeOffset(const Shake& shake, std::function<void(Vec3)> set) {
    const auto apply = [ends = PlanSwings(shake), snapping = shake.snapping, set = std::move(set)](float progress) {
        const float place = Clamp01(progress) * static_cast<float>(ends.size() - 1);
        // At progress 1 the place is the last end, which has no successor; the limit keeps it in
        // the last swing, at its full share.
        const size_t swing = std::min(static_cast<size_t>(place), ends.size() - 2);
        const Vec3 offset =
            Lerp(ends[swing], ends[swing + 1], Eased(Ease::InOutSine, place - static_cast<float>(swing)));
        set(snapping ? glm::round(offset) : offset);
    };
    // Linear, because each swing is eased by itself; easing the whole as well would crowd the
    // swings together.
    return {shake.seconds, apply, Ease::Linear};
}

Tween ShakePosition(SceneObject& object, const Shake& shake) {
    return ShakeOffset(shake, [target = Ref(object), rest = object.LocalPosition()](Vec3 offset) {
        if (target) target->SetLocalPosition(rest + offset);
    });
}

Tween ShakeRotation(SceneObject& object, const Shake& shake) {
    return ShakeOffset(shake, [target = Ref(object), rest = object.LocalRotation()](Vec3 offset) {
        // Multiplied on the right, so the offset turns about the object's own axes at rest.
        if (target) target->SetLocalRotation(rest * Euler(offset));
    });
}

Tween ShakeScale(SceneObject& object, const Shake& shake) {
    return ShakeOffset(shake, [target = Ref(object), rest = object.LocalScale()](Vec3 offset) {
        if (target) target->SetLocalScale(rest + offset);
    });
}

}  // namespace Engine
