#pragma once

#include "core/contracts/analytics_logger.h"
#include "core/contracts/prize_view.h"
#include "core/contracts/save_load.h"
#include "core/game.h"

namespace GameInitiations::Level {
class LevelInit;
}

namespace Cragspire {

/// The end of a climb. The player's touch sets the level's progress back to the bottom and announces the win.
class Prize_Chest final : public Component {
public:
    Event<> OnPrizeGet;

    void Describe(Fields& fields) override;
    void Construct(Levels::IPrizeView* prizeView);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float speed = 3;      ///< Of the bobbing, in radians a second.
    float height = 0.1F;  ///< Metres up and down.
    Ref<GameInitiations::Level::LevelInit> levelInitObject;

    std::optional<float> _restY;  ///< Empty until it is injected.
    Save::ISaveLoad* _saveLoad = nullptr;
    Analytics::IAnalyticsLogger* _analyticsLogger = nullptr;
    Ref<Levels::IPrizeView> _prizeView;
};

}  // namespace Cragspire
