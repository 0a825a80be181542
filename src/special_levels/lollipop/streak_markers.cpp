/*
 * Keeps two texts up to date: the current streak follows its property, while the best one is read
 * from the save at the start and after each finished duel.
 */
#include "special_levels/lollipop/streak_markers.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "special_levels/lollipop/table_controller.h"

namespace Cragspire::Levels::VenomLolipop {

void CurrentWinCount::Describe(Fields& fields) {
    fields.Required("_currentCountText", _currentCountText);
    fields.Required("_playerWinView", _playerWinView);
}

void CurrentWinCount::OnCreate() {
    _playerWinView->WinCount().Subscribe(this, [this](int count) { _currentCountText->Format("{}", count); });
}

void MaxWinCount::Describe(Fields& fields) {
    fields.Required("_winCountText", _winCountText);
    fields.Required("_tableManager", _tableManager);
}

void MaxWinCount::Construct(Save::ISaveLoad& saveLoad) {
    // The save is captured by reference and read on later events, so it must outlive this
    // subscription.
    const auto show = [this, &saveLoad] {
        _winCountText->Format("{}", BotSystem::LolipopWinCount::BestStreak(saveLoad));
    };
    _tableManager->OnAnyGameCompleted.Subscribe(this, show);
    show();
}

}  // namespace Cragspire::Levels::VenomLolipop
