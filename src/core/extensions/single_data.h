#pragma once

#include "core/contracts/level_order.h"
#include "core/game.h"
#include "engine/content/fields.h"

namespace Cragspire::Tools {

/// Base of level data that is reached from anywhere. The first one built stays, past its scene, until `Dispose`.
template <class T>
class SingleDataHolder {
public:
    /// Null while none is registered.
    static T* Instance() { return Shared<Slot>().holder.get(); }

    static void RegisterIfFirst(std::shared_ptr<T> holder) {
        if (!Instance()) Shared<Slot>().holder = std::move(holder);
    }
    static void Dispose() { Shared<Slot>().holder.reset(); }

private:
    struct Slot {
        std::shared_ptr<T> holder;
    };
};

/// Fills in one part of a holder.
template <class T>
class ISingleDataBuildHandler : public Described {
public:
    virtual void Init(T& instance) = 0;
};

/// Builds a holder from its handlers: when it is created, or as a step of the level's start.
template <class T, class Handler = ISingleDataBuildHandler<T>>
class SingleDataBuilder : public Component, public Levels::ILevelOrder {
public:
    void Describe(Fields& fields) override {
        fields("_useOnCreate", _useOnCreate);
        fields("_dataHandler", _dataHandler);
    }

    void OnCreate() override {
        if (_useOnCreate) Build();
    }

    int Order() const override { return 0; }

    Task<> Init() override {
        Build();
        co_return;
    }

private:
    void Build() {
        const auto holder = std::make_shared<T>();
        T::RegisterIfFirst(holder);
        for (const auto& handler : _dataHandler) handler->Init(*holder);
    }

    bool _useOnCreate = false;
    std::vector<std::unique_ptr<Handler>> _dataHandler;
};

}  // namespace Cragspire::Tools
