#pragma once

#include "bots/core/bot.h"

namespace Cragspire::BotSystem {

/// A trigger that decides whether the bots inside it may move and jump. It sets all four of their flags.
class IZone {
public:
    Event<> FlagsChanged;

    virtual ~IZone() = default;
    /// `bot` is null when another zone asks.
    virtual BotControlFlags GetFlags(Bot* bot) = 0;
    /// Looks at things anew, and raises `FlagsChanged` if that changes the flags.
    virtual void TryChangeFlags() = 0;

protected:
    static constexpr BotControlFlags Waiting{.CanMove = false, .CanJump = true};
};

/// A sensor on a bot, which gives it the flags of the zone that it entered last, until it leaves that zone or dies.
class ZoneHandler final : public Component, public IBotConstruct {
public:
    void Construct(Bot& bot) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// A bot that dies or is placed anew gets no exit. Its flags stay: the placement reads them, then resets them.
    void OnDisable() override { DropZone(); }

    /// The zone whose flags the bot carries, if any.
    const IZone* CurrentZone() const { return _currentZone.Get(); }

private:
    void DropZone();

    Ref<Bot> _bot;
    Ref<IZone> _currentZone;
    Lifetime _whileInZone;
};

/// A trigger that acts once on each bot that enters it.
class IInteractionZone {
public:
    virtual ~IInteractionZone() = default;
    virtual void Interact(Bot& bot) = 0;
};

class InteractionDetector final : public Component, public IBotConstruct {
public:
    void Construct(Bot& bot) override { _bot = bot; }
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Bot> _bot;
};

/// A sensor that reports the platforms it meets.
class BotPlatformTrigger final : public Component {
public:
    Event<SceneObject&> OnPlatformEnter;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Cragspire::BotSystem
