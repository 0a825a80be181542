#pragma once

#include "bots/brain/path_states.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {

/// A box that changes how the bots that enter it find their way.
template <class TState>
class SetPathUpdaterZone : public Component {
public:
    void OnCreate() override { Object().template Get<BoxCollider>().SetTrigger(true); }

    void OnTriggerEnter(Collider& other) override {
        if (Bot* bot = TryGetBot(other)) Take(*bot);
    }

    /// As if the bot had come in.
    void Take(Bot& bot) {
        bot.PathStates().EnterIn<TState>();
        InternalTriggerEnter(bot);
    }

protected:
    virtual void InternalTriggerEnter(Bot& /*bot*/) {}
};

class SetAstarPathUpdaterZone final : public SetPathUpdaterZone<AstarState> {};
class SetWaypointPathUpdaterZone final : public SetPathUpdaterZone<WaypointState> {};

/// Gives each bot that enters a new `TPathUpdater`, which it keeps until another zone or a spawner option replaces it.
template <class TData, std::derived_from<CustomPathUpdater<TData>> TPathUpdater>
class SetCustomPathUpdaterZone : public SetPathUpdaterZone<CustomPathState> {
public:
    TData data;

    void Describe(Fields& fields) override { fields("_data", data); }

protected:
    virtual std::shared_ptr<TPathUpdater> Create(Bot& bot) { return std::make_shared<TPathUpdater>(bot); }

    void InternalTriggerEnter(Bot& bot) override {
        const std::shared_ptr<TPathUpdater> updater = Create(bot);
        updater->Init(data);
        bot.InitPathUpdater(updater);
    }
};

}  // namespace Cragspire::BotSystem
