/*
 * Moves and turns objects, either by tween or a little each frame. Mover and GridPlatform start a
 * tween on request, and a single slot holds the slide or flip. Rotator and Floater work in
 * LateUpdate, scaling their rates by the frame's time.
 */
#include "levels/world_objects/movers.h"

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

void Mover::Describe(Fields& fields) {
    fields("offset", offset);
    fields("duration", duration);
    fields("resetDuration", resetDuration);
    fields.Operation("ApplyOffset", this, &Mover::ApplyOffset);
    fields.Operation("ResetMover", this, &Mover::ResetMover);
}

void Mover::ApplyOffset() {
    // Snapping back first keeps a repeated call from starting midway; the target is always the
    // resting place plus offset.
    Object().SetLocalPosition(m_initialPosition);
    SlideTo(m_initialPosition + offset, duration);
}

void Mover::SlideTo(Vec3 position, float seconds) {
    m_slide.Play(this, MoveLocalTo(Object(), position, seconds).With(Ease::Linear));
}

void Rotator::Describe(Fields& fields) {
    fields("space", space);
    fields("eulers", eulers);
}

void Rotator::Spin(SceneObject& object, Vec3 rates, Space space) {
    const Quat turn = Euler(rates * Time().Delta());
    if (space == Space::Self) return object.RotateLocal(turn);
    // Multiplying on the left turns about the world's axes. Normalizing keeps rounding errors from
    // piling up over many frames.
    object.SetRotation(glm::normalize(turn * object.Rotation()));
}

void Floater::Describe(Fields& fields) {
    fields("speed", speed);
    fields("amplitude", amplitude);
}

void Floater::LateUpdate() {
    const auto wave = static_cast<float>(std::sin(Time().Now() * speed));
    // The sine is a speed, not a position. With the defaults its positive half lasts about 1.57 s
    // and lifts the object 0.5 m, which the negative half takes back.
    Object().Translate(Object().Up() * (amplitude * wave * Time().Delta()));
}

void GridPlatform::Describe(Fields& fields) {
    fields.Required("platform", platform);
    fields("rotationDuration", rotationDuration);
}

void GridPlatform::OnStart() {
    // Inactive players are searched too, and the search ends at the first who is not a bot.
    for (Player* player : World::Current().FindAll<Player>(Include::Inactive)) {
        if (!player->IsBot()) return player->playerEvents.OnJump.Subscribe(this, &GridPlatform::Move);
    }
}

void GridPlatform::Move() {
    // Starting from the current rotation lets a jump during a flip turn on without a snap. The
    // targets are absolute, 180 and 0 degrees by turns, so no error adds up.
    const Quat from = platform->LocalRotation();
    const Quat to = m_clockwise ? Euler(0, 0, 180) : Euler(0, 0, 0);
    m_clockwise = !m_clockwise;
    m_flip.Play(this, {rotationDuration, [this, from, to](float t) { platform->SetLocalRotation(Nlerp(from, to, t)); },
                       Ease::Linear});
}

}  // namespace MOSSGATE::StrideKit
