/*
 * Declares the dependency scopes for the run, the menu and a level. Each takes its references from
 * content through Describe and turns them into registrations in Configure. GameScope is the root
 * and must exist before a level's scope, which is its child and builds on its services.
 */
#pragma once

#include "core/boot/scene_register.h"
#include "engine/injection/lifetime_scope.h"

namespace Engine {
// A declaration is enough for a Ref member; scopes.cpp includes the full type.
class PathFinder;
}

namespace Cragspire {

class PlayerCameraHolder;

using SceneRegisters = std::vector<Ref<Services::AbstractSceneRegister>>;

/// The services that last for the whole run.
class GameScope : public LifetimeScope {
public:
    /// False lets only errors through.
    static void EnableLog(bool enable);

    void Describe(Fields& fields) override;
    bool IsRoot() const override { return true; }

protected:
    void Configure(ContainerBuilder& builder) override;

private:
    SceneRegisters _sceneServices;
    bool _disableLog = false;
};

// Adds nothing of its own: all it offers comes from the registers in its list.
class MenuScope : public LifetimeScope {
public:
    void Describe(Fields& fields) override;

protected:
    void Configure(ContainerBuilder& builder) override;

private:
    SceneRegisters _sceneRegisters;
};

// Needs an object that carries the level's IGameState; the path finder and the camera holder are
// optional.
class LevelScope : public LifetimeScope {
public:
    void Describe(Fields& fields) override;

protected:
    void Configure(ContainerBuilder& builder) override;

private:
    Ref<PathFinder> _astar;
    Ref<PlayerCameraHolder> _playerCameraHolder;
    Ref<SceneObject> _gameStateObject;
    SceneRegisters _sceneRegister;
};

}  // namespace Cragspire
