#pragma once

#include "levels/checkpoint/level_init.h"
#include "special_levels/glass/glass_bridge.h"

namespace Cragspire {

/// The manager of the glass bridge, whose rewarded continue puts the player on the solid pane of the last pair.
class LevelInit_9 final : public GameInitiations::Level::LevelInit {
public:
    void Describe(Fields& fields) override;
    void ActivateAdBonus() override;

private:
    Ref<Levels::Level_9::GlassPairDetector> _detector;
};

}  // namespace Cragspire
