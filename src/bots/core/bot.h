#pragma once

#include "bots/core/bot_components_holder.h"
#include "bots/core/bot_data.h"
#include "bots/core/bot_message_broker.h"
#include "bots/core/bot_settings.h"
#include "core/contracts/game_state.h"

namespace Cragspire::BotSystem {

class BotPathUpdaterStateMachine;
class BotStateMachine;
class IDestinationPoint;
class IPathUpdater;

struct BotControlFlags {
    bool CanMove = false;
    bool CanJump = false;
    bool IsLeaved = false;   ///< It gave up or was sent away, and comes back as a newcomer.
    bool IsCreated = false;  ///< Only during its first placement.

    void Describe(Fields& fields);
};

/// The root of one of the computer's climbers: a whole character, moved through its `BotInput` alone.
class Bot final : public Component, public IBot {
public:
    static constexpr bool ConstructedByOwner = true;

    /// Every placement sets them back to the defaults.
    BotControlFlags ControlFlags;
    /// What must end with the bot.
    CompositeDisposable Disposables;
    /// For a level's own data about this bot.
    Container ExternalDataContainer;

    void Describe(Fields& fields) override;
    void OnDestroy() override { Disposables.Dispose(); }

    /// Puts the bot together; the spawner calls it once. All below needs it.
    void Construct(Levels::IGameState& gameState);

    Container& ComponentsContainer() const { return _componentsHolder->container; }
    /// A registered part: `Player`, `BotInput`, `BotBehaviour`, `JumpHandler`, `DeadHandler`, `IGameState`...
    template <class T>
    T& Get() const {
        T* part = ComponentsContainer().Resolve<T>();
        if (!part) Detail::ThrowEmptyRef(TypeOf<T>());
        return *part;
    }
    BotStateMachine& States() const;
    BotPathUpdaterStateMachine& PathStates() const;
    bool IsDead() const;

    const BotSettings& Settings() const { return *_settings; }
    BotPropertyHolder& Properties() const { return *_properties; }
    BotOptionsHolder& Options() const { return *_options; }
    BotMessageBroker& Broker() const { return *_botMessageBroker; }
    template <class T>
    T& AddProperty() {
        return Properties().Add<T>();
    }
    template <class T>
    T& AddOption() {
        return Options().Add<T>();
    }

    /// Replaces the bot's route. The first that it is given stays its default.
    void InitPoint(std::shared_ptr<IDestinationPoint> point);
    /// The same for a route that is a component of the scene.
    void InitPoint(IDestinationPoint& point);
    /// Back to the default route.
    void ResetPoint();

    /// What steers the bot. Whoever holds the pointer may go on using it after it is replaced.
    std::shared_ptr<IPathUpdater> GetPathUpdater() const { return _pathUpdater; }
    void InitPathUpdater(std::shared_ptr<IPathUpdater> updater) { _pathUpdater = std::move(updater); }
    void ResetControlFlags() { ControlFlags = _defaultControlFlags; }

    /// Makes `object` ride along at the bot's centre.
    void AddInHierarchy(SceneObject& object) const;

private:
    template <class T>
    std::shared_ptr<T> MakeDisposable();
    void BuildStateMachines();

    Ref<BotComponentsHolder> _componentsHolder;
    Ref<BotSettings> _settings;
    std::vector<Ref<IBotConstruct>> _botConstructs;
    BotControlFlags _defaultControlFlags;

    std::shared_ptr<BotMessageBroker> _botMessageBroker;
    std::shared_ptr<BotPropertyHolder> _properties;
    std::shared_ptr<BotOptionsHolder> _options;
    std::shared_ptr<IPathUpdater> _pathUpdater;
    Ref<IDestinationPoint> _defaultDestinationPoint;
    std::shared_ptr<IDestinationPoint> _ownedDefaultPoint;  ///< Keeps it alive while another is in use.
};

/// The bot whose root carries `collider`, or null. Its sensors do not count.
Bot* TryGetBot(const Collider& collider);

}  // namespace Cragspire::BotSystem
