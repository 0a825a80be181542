/*
 * Assembles a bot and gives access to its state machines and its route. Parts find one another by
 * type in the container, so Construct follows their dependencies: scene parts and game state
 * first, then add-on holders, character and state machines, then the broker and the extra parts,
 * and last the first states. The route is an entry in the same container, which InitPoint swaps.
 */
#include "bots/core/bot.h"

#include "bots/brain/bot_states.h"
#include "bots/brain/path_states.h"
#include "bots/routes/destination_point.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {

void BotControlFlags::Describe(Fields& fields) {
    fields("CanMove", CanMove);
    fields("CanJump", CanJump);
    fields("IsLeaved", IsLeaved);
    fields("IsCreated", IsCreated);
}

void Bot::Describe(Fields& fields) {
    fields.Required("_componentsHolder", _componentsHolder);
    fields.Required("_settings", _settings);
    fields("_botConstructs", _botConstructs);
    fields("_defaultControlFlags", _defaultControlFlags);
}

template <class T>
std::shared_ptr<T> Bot::MakeDisposable() {
    auto made = std::make_shared<T>(*this);
    Disposables.Add(made);
    return made;
}

// A second call throws at its first registration, because the container refuses a type that it
// already holds.
void Bot::Construct(Levels::IGameState& gameState) {
    _componentsHolder->Construct();
    ComponentsContainer().Register<Levels::IGameState>(&gameState);
    ResetControlFlags();
    _properties = MakeDisposable<BotPropertyHolder>();
    _options = MakeDisposable<BotOptionsHolder>();
    _componentsHolder->InitPlayer();
    // The broker's constructor resolves BotStateMachine, so the machines must be registered before
    // it is made.
    BuildStateMachines();
    // Ahead of the parts, so that it hears of a death first.
    _botMessageBroker = MakeDisposable<BotMessageBroker>();
    for (const Ref<IBotConstruct>& part : _botConstructs) part->Construct(*this);
    States().EnterIn<IdleState>();
    PathStates().EnterIn<AstarState>();
}

void Bot::BuildStateMachines() {
    const auto states = std::make_shared<BotStateMachine>();
    states->SetControlFlags({.CanEnterSameState = true})
        .SetStateInstanceParameters(*this)
        .AddState<IdleState>()
        .AddState<DeadState>()
        .AddState<MovementState>();
    ComponentsContainer().Register<BotStateMachine>(states);
    BotSingleUpdater::AddDefault(*states);

    const auto pathStates = std::make_shared<BotPathUpdaterStateMachine>();
    pathStates->SetControlFlags({.CanEnterSameState = true})
        .SetStateInstanceParameters(*this)
        .AddState<AstarState>()
        .AddState<WaypointState>()
        .ResetStateInstanceParameters()  // The content's own paths need no bot.
        .AddState<CustomPathState>();
    ComponentsContainer().Register<BotPathUpdaterStateMachine>(pathStates);
}

BotStateMachine& Bot::States() const {
    return Get<BotStateMachine>();
}

BotPathUpdaterStateMachine& Bot::PathStates() const {
    return Get<BotPathUpdaterStateMachine>();
}

bool Bot::IsDead() const {
    return States().IsIn<DeadState>();
}

void Bot::InitPoint(std::shared_ptr<IDestinationPoint> point) {
    // Only the first route finds this empty. The line must precede the move below, which leaves
    // `point` null.
    if (!_defaultDestinationPoint) _defaultDestinationPoint = (_ownedDefaultPoint = point).get();
    // Register throws on a type that is taken, so the old entry goes first. On the first call
    // there is none, and Release does nothing.
    ComponentsContainer().Release<IDestinationPoint>();
    ComponentsContainer().Register<IDestinationPoint>(std::move(point));
}

void Bot::InitPoint(IDestinationPoint& point) {
    if (!_defaultDestinationPoint) _defaultDestinationPoint = point;
    ComponentsContainer().Release<IDestinationPoint>();
    ComponentsContainer().Register<IDestinationPoint>(&point);
}

void Bot::ResetPoint() {
    // Needs an earlier InitPoint. The default goes back in by plain pointer; if it came as a
    // shared one, `_ownedDefaultPoint` still holds it.
    InitPoint(*_defaultDestinationPoint);
}

void Bot::AddInHierarchy(SceneObject& object) const {
    object.SetParent(&Object());
    // Position and rotation fall back to the pose's defaults; only the object's own scale is kept.
    object.SetLocalPose({.scale = object.LocalScale()});
}

Bot* TryGetBot(const Collider& collider) {
    return collider.Object().Find<Bot>();
}

}  // namespace Cragspire::BotSystem
