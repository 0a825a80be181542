/*
 * Drives a pickup from creation to its end. `Update` ages it, which ends the ghosting and may end
 * its life, and flies it while `usePhysics` holds. Contact or a box calls `Collect`, which hides
 * it or shows it briefly, and starts the routine that raises `onCollect`. `m_vanished` is the
 * final state: it stops ageing, flight and collection. `Star` adds its entry in the `LevelScore`
 * to this.
 */
#include "levels/package/items/collectable.h"

#include "character/gravity/gravity_handler.h"
#include "engine/animation/tween.h"
#include "engine/render/effects/particle_system.h"
#include "levels/package/flow/level_score.h"
#include "levels/world_objects/player_contact.h"

namespace MOSSGATE::StrideKit {
namespace {

SceneObject& CollectablesContainer() {
    constexpr const char* Name = "__COLLECTIBLES_CONTAINER__";
    // Looked up by name in the current world and created on first use, so that the pickups of a
    // scene share one container.
    SceneObject* container = World::Current().FindObject(Name);
    return container ? *container : World::Current().CreateObject(Name);
}

}  // namespace

void Collectable::Describe(Fields& fields) {
    fields("collectOnContact", collectOnContact);
    fields("resetTransform", resetTransform);
    fields("times", times);
    fields("ghostingDuration", ghostingDuration);
    fields.Required("display", display);
    fields("clip", clip);
    fields("particle", particle);
    fields("onCollect", onCollect);
    fields("hidden", hidden);
    fields("quickShowHeight", quickShowHeight);
    fields("quickShowDuration", quickShowDuration);
    fields("hideDuration", hideDuration);
    fields("hasLifeTime", hasLifeTime);
    fields("lifeTimeDuration", lifeTimeDuration);
    fields("usePhysics", usePhysics);
    fields("minForceToStopPhysics", minForceToStopPhysics);
    fields("collisionRadius", collisionRadius);
    fields("gravity", gravity);
    fields("bounciness", bounciness);
    fields("maxBounceYVelocity", maxBounceYVelocity);
    fields("randomizeInitialDirection", randomizeInitialDirection);
    fields("initialVelocity", initialVelocity);
    fields("collisionClip", collisionClip);
}

void Collectable::OnCreate() {
    Object().Get<Collider>().SetTrigger(true);
    if (resetTransform) InitializeTransform();
    display->SetActive(!hidden);
    // Has to follow `InitializeTransform`, because the velocity is turned by the rotation set
    // there.
    InitializeVelocity();
}

void Collectable::InitializeTransform() {
    Quat rotation = Object().Rotation();
    if (usePhysics) {
        // The gravity is that of the old parent, so it is read before `SetParent` below replaces
        // it. The pickup's up axis is turned against that gravity; without a handler it stands
        // upright in the world.
        const auto* handler = Object().Parent() ? Object().Parent()->Find<GravityHandler>() : nullptr;
        rotation = handler ? FromTo(Object().Up(), -handler->gravityDirection) * rotation : Quat();
    }
    Object().SetParent(&CollectablesContainer());
    Object().SetRotation(rotation);
}

void Collectable::InitializeVelocity() {
    Vec3 velocity = initialVelocity;
    if (randomizeInitialDirection) {
        // The tilt comes before the turn, since turning a vertical velocity about the y axis
        // changes nothing. A tilt of 20 degrees makes 12 upward into about 11.3 up and 4.1
        // sideways, and the turn then points the sideways part anywhere.
        velocity = Euler(0, 0, static_cast<float>(Rng().Range(0, 30))) * velocity;
        velocity = Euler(0, static_cast<float>(Rng().Range(0, 360)), 0) * velocity;
    }
    m_velocity = Object().Rotation() * velocity;
}

void Collectable::Update() {
    if (m_vanished) return;
    m_age += Time().Delta();
    m_ghosting = m_age < ghostingDuration;
    if (hasLifeTime && m_age >= lifeTimeDuration) Vanish();
    if (usePhysics) Fly();
}

void Collectable::Fly() {
    m_velocity -= Object().Up() * (gravity * Time().Delta());
    const float stride = Length(m_velocity) * Time().Delta();
    // Sweeps the whole path of this frame, so a fast pickup does not pass through a thin wall. A
    // frame without movement has nothing to sweep.
    const auto hit = stride > 0 ? Shared<Physics>().SphereCast(Object().Position(), collisionRadius, m_velocity, stride)
                                : std::nullopt;
    // The player is no obstacle: the pickup flies on into them and can be collected. A bounce
    // comes before the move, which then already leads away from the surface.
    if (hit && !hit->collider->Object().HasTag(GameTags::Player)) Bounce(hit->normal);
    Object().Translate(m_velocity * Time().Delta());
}

void Collectable::Bounce(Vec3 normal) {
    const Vec3 up = Object().Up();
    m_velocity = Reflect(m_velocity, normal) * bounciness;
    const float rise = Dot(up, m_velocity);
    // Caps just the upward part: a rise of 18 with a limit of 10 adds -8 along `up`, while a rise
    // of 6 adds 0. The sideways speed is kept.
    m_velocity += up * (std::min(rise, maxBounceYVelocity) - rise);
    PlayAlone(collisionClip);
    // Tests the rise before the cap. By default, landing at 3 metres a second on level ground
    // leaves 2.94 and ends the flight, while landing at 4 leaves 3.92 and goes on.
    if (rise <= minForceToStopPhysics) usePhysics = false;
}

void Collectable::PlayAlone(const SoundClip& sound) {
    Object().GetOrAdd<AudioSource>().Stop();
    PlayOn(Object(), sound);
}

// Staying counts as well as entering, so a player who already touches the pickup when its ghosting
// ends still gets it.
void Collectable::OnTriggerStay(Collider& other) {
    if (Player* player = collectOnContact ? PlayerOf(other) : nullptr) Collect(*player);
}

void Collectable::Collect(Player& player) {
    if (m_vanished || m_ghosting) return;
    if (hidden) {
        StartRoutine(QuickShowRoutine());
    } else {
        Vanish();
        if (particle) particle->Play();
    }
    StartRoutine(CollectRoutine(player));
}

Task<> Collectable::CollectRoutine(Ref<Player> player) {
    // The player is tested again on each round, as they may be gone after a delay. With `times` at
    // 3 the event is raised three times, 0.1 seconds apart; at 0 it is not raised.
    for (int i = 0; i < times && player; ++i) {
        PlayAlone(clip);
        onCollect.Raise(*player);
        co_await Delay(0.1F);
    }
}

Task<> Collectable::QuickShowRoutine() {
    const Vec3 start = Object().Position();
    display->SetActive(true);
    // `m_vanished` is set only at the end of this routine, so until then the disabled collider is
    // what keeps a touch from collecting it again.
    Object().Get<Collider>().SetEnabled(false);
    co_await MoveTo(Object(), start + Object().Up() * quickShowHeight, quickShowDuration).With(Ease::Linear);
    co_await Delay(hideDuration);
    Object().SetPosition(start);
    Vanish();
}

void Collectable::Vanish() {
    // The object itself stays active: the sound plays on it, and `CollectRoutine` has yet to run
    // when `Collect` calls this.
    if (std::exchange(m_vanished, true)) return;
    display->SetActive(false);
    Object().Get<Collider>().SetEnabled(false);
}

void Star::Describe(Fields& fields) {
    Collectable::Describe(fields);
    fields("index", index);
    // The index goes unchecked into the array of stars later, so a wrong one has to be caught
    // here.
    fields.Check("index", index >= 0 && index < GameLevel::StarsPerLevel, "must be 0, 1 or 2");
}

void Star::OnCreate() {
    Collectable::OnCreate();
    LevelScore* score = LevelScore::instance();
    if (!score) return;
    // The stars are read when the score reports that it has loaded, not at creation. Without a
    // score in the scene the star is an ordinary pickup.
    score->OnScoreLoaded.Subscribe(this, [this, score] {
        if (score->stars()[index]) Disable();
    });
}

void Star::Collect(Player& player) {
    if (LevelScore* score = LevelScore::instance()) score->CollectStar(index);
    Collectable::Collect(player);
}

}  // namespace MOSSGATE::StrideKit
