#pragma once

#include "bots/core/bot_data.h"
#include "bots/core/bot_settings.h"
#include "bots/spawning/spawner_plug_ins.h"

namespace Cragspire::Levels::ChangeColor {
class ChangeColorGameController;
}

namespace Cragspire::BotSystem {

/// How bots hurry to a tile of the called colour.
struct ColorBlocksOptionData {
    int JumpChance = 0;            ///< Percent of the calls at which a bot jumps.
    Vec2 DelayBeforeJump{0};       ///< Seconds from the warning to the jump.
    float JumpDistance = 0;        ///< Metres from the target under which it walks.
    float DoubleJumpDistance = 0;  ///< Metres beyond which the jump may be double.
    JumpData JumpData;

    void Describe(Fields& fields);
};

/// Makes a bot search its way anew at every change of the floor: it may jump towards the called colour, and walks
/// on when every tile is back.
class ColorBlocksOption final : public IBotOption {
public:
    void Construct(Bot& bot) override { _bot = bot; }
    void Init(Levels::ChangeColor::ChangeColorGameController& gameController, const ColorBlocksOptionData& data);

private:
    void RefreshPath() const;
    void OnPrepareColorChanging();
    void OnAllBlocksEnabled() const;
    Task<> TryJump();

    Ref<Levels::ChangeColor::ChangeColorGameController> _gameController;
    ColorBlocksOptionData _data;
    Ref<Bot> _bot;
};

/// Gives each new bot a `ColorBlocksOption`.
class ColorBlocksSpawnerOption final : public ISpawnerOption {
public:
    void Describe(Fields& fields) override;
    void Execute(Bot& bot) override;

private:
    Ref<Levels::ChangeColor::ChangeColorGameController> _gameController;
    ColorBlocksOptionData _data;
};

}  // namespace Cragspire::BotSystem
