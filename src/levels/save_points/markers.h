#pragma once

#include "core/game.h"

namespace Hurdleland {

/// A place in a list of save points, or a step between two of them that moves with its `Parent`.
class SavePoint final : public Component {
public:
    int Index = 0;
    bool IsSavePoint = true;

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<SceneObject> Parent;
};

}  // namespace Hurdleland

namespace Cragspire {

class Coin;

/// Switches its box off if the preference named after its object holds that name.
class SavePos final : public Component {
public:
    void OnStart() override;
};

/// Lists a level's markers and save points.
class SavePointsHolder final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Hurdleland::SavePoint>> GetSavePoints(bool includeSteps) const;
    const std::vector<Ref<Coin>>& GetCoins() const { return _coins; }

private:
    std::vector<Ref<Hurdleland::SavePoint>> _savePoints;
    std::vector<Ref<Coin>> _coins;
};

}  // namespace Cragspire

namespace Cragspire::Levels {

class SpawnPointHolder final : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<SceneObject> Point() const { return _point; }

private:
    Ref<SceneObject> _point;
};

/// Lets only the save points inside its trigger sparkle. Without a list it looks after all of the scene's.
class CoinParticleDetector final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<Ref<Coin>> _allCoins;
};

}  // namespace Cragspire::Levels
