#pragma once

#include "core/contracts/analytics_logger.h"
#include "core/contracts/prize_view.h"
#include "core/contracts/save_load.h"

namespace Cragspire::Levels::Prison {

/// The way out. The player's first touch wins the level and sets its progress back to the start.
class WinTrigger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Save::ISaveLoad* _saveLoad = nullptr;
    Analytics::IAnalyticsLogger* _analytics = nullptr;
    Ref<IPrizeView> _prizeView;
};

}  // namespace Cragspire::Levels::Prison
