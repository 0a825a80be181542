#pragma once

#include "bots/utils/composite_disposable.h"

namespace Cragspire::BotSystem {

class Bot;

/// A component of a bot that the bot sets up once its own parts exist.
class IBotConstruct {
public:
    static constexpr bool ConstructedByOwner = true;

    virtual ~IBotConstruct() = default;
    virtual void Construct(Bot& bot) = 0;
};

/// An add-on of one bot. Disposal ends the subscriptions and tasks that it owns.
class IBotData : public IDisposable, public Tracked {
public:
    virtual void Construct(Bot& bot) = 0;
    void Dispose() override { Renew(); }
};

/// Data that a level keeps about a bot.
class IBotProperty : public IBotData {};
/// Behaviour that a level adds to a bot.
class IBotOption : public IBotData {};

/// A bot's add-ons of one kind, each under its own type.
template <class T>
class BotDataHolder final : public IDisposable {
public:
    explicit BotDataHolder(Bot& bot) : _bot(bot) {}

    /// Throws when there is one already.
    template <std::derived_from<T> TData>
    TData& Add() {
        if (Contains<TData>()) throw std::invalid_argument(fmt::format("The bot already has {}", TypeOf<TData>().name));
        const auto data = std::make_shared<TData>();
        data->Construct(_bot);
        _properties.push_back({&TypeOf<TData>(), data});
        return *data;
    }

    template <class TData>
    TData* Find() const {
        const auto entry = std::ranges::find(_properties, &TypeOf<TData>(), &Entry::type);
        return entry != _properties.end() ? static_cast<TData*>(entry->data.get()) : nullptr;
    }
    /// Throws when there is none.
    template <class TData>
    TData& Get() const {
        if (TData* data = Find<TData>()) return *data;
        throw std::out_of_range(fmt::format("The bot has no {}", TypeOf<TData>().name));
    }
    template <class TData>
    bool Contains() const {
        return Find<TData>() != nullptr;
    }

    /// Hands the add-on over without disposing it.
    template <class TData>
    std::shared_ptr<TData> Remove() {
        const auto entry = std::ranges::find(_properties, &TypeOf<TData>(), &Entry::type);
        if (entry == _properties.end()) return nullptr;
        const auto data = std::static_pointer_cast<TData>(entry->data);
        _properties.erase(entry);
        return data;
    }

    void Dispose() override {
        for (const Entry& entry : _properties) entry.data->Dispose();
    }

private:
    struct Entry {
        const TypeInfo* type;
        std::shared_ptr<T> data;
    };

    Bot& _bot;
    std::vector<Entry> _properties;
};

using BotPropertyHolder = BotDataHolder<IBotProperty>;
using BotOptionsHolder = BotDataHolder<IBotOption>;

}  // namespace Cragspire::BotSystem
