#pragma once

#include "bots/zones/zone_handler.h"

namespace Cragspire::BotSystem {

/// A zone that keeps flags for the bots inside it, and looks at things once a frame for as long as there is one.
class WatchedZone : public Component, public IZone {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    struct Visitor {
        Ref<Bot> bot;
        LifeToken whileActive;  ///< A bot that dies inside gets no exit.
        BotControlFlags flags;
    };

    virtual void Watch() = 0;
    /// Its entry, which is made if need be.
    Visitor& Admit(Bot& bot);

    std::vector<Visitor> _visitors;

private:
    Task<> WatchWhileVisited();
    void DropTheDead();

    TaskHandle _watching;
};

/// On a moving platform: holds each rider until the platform next reaches one of its stops.
class MovingPlatformTarget final : public WatchedZone {
public:
    void AddZone(IZone& zone);

    BotControlFlags GetFlags(Bot* bot) override { return bot ? Admit(*bot).flags : Waiting; }
    void TryChangeFlags() override;

private:
    void Watch() override;

    std::vector<Ref<IZone>> _zones;
};

/// A stop of moving platforms: holds bots unless one of the platforms is near.
class MovingPlatformZone final : public WatchedZone {
public:
    float minDistance = 1;  ///< Metres from this object to a target.
    std::vector<Ref<MovingPlatformTarget>> targets;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    BotControlFlags GetFlags(Bot* bot) override;
    void TryChangeFlags() override;

private:
    void Watch() override { TryChangeFlags(); }

    BotControlFlags _flags = Waiting;
};

}  // namespace Cragspire::BotSystem
