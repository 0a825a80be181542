#pragma once

#include <optional>

#include "core/game.h"

namespace MOSSGATE::StrideKit {
class Player;
}

namespace Cragspire::Character {
class AbstractOutfitChanger;
}

namespace Cragspire::Levels::Level_12::ClimbSpeed {

/// Puts the climber's wings' factor into its climb speed whenever it takes a ladder, and 1 in every other state.
class ClimbSpeedSetter : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStateChanged();

protected:
    /// The item of the wings worn, if any.
    virtual std::optional<std::string> WingsID() const = 0;

private:
    Ref<MOSSGATE::StrideKit::Player> _player;
};

class PlayerClimbSpeedSetter final : public ClimbSpeedSetter {
public:
    void Describe(Fields& fields) override;

private:
    std::optional<std::string> WingsID() const override;

    Ref<Character::AbstractOutfitChanger> _spawner;
};

}  // namespace Cragspire::Levels::Level_12::ClimbSpeed

namespace Cragspire::Levels::Level_12::Wings {
class BotWingsSpawner;
}

namespace Cragspire::Levels::Level_12::ClimbSpeed {

class BotClimbSpeedSetter final : public ClimbSpeedSetter {
public:
    void Describe(Fields& fields) override;

private:
    std::optional<std::string> WingsID() const override;

    Ref<Wings::BotWingsSpawner> _spawner;
};

}  // namespace Cragspire::Levels::Level_12::ClimbSpeed
