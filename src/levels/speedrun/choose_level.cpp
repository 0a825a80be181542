/*
 * Runs the level menu: a main page, and a page for each level that has a speed-run. `Describe`
 * binds the pages' objects and operations by the names in the table below, and those operations
 * turn pages or start a level. A start writes the chosen mode and fresh progress to the save
 * store, then asks for the scene. One level index is shared by `NamesOfPages`, `_pages` and
 * `SpeedrunLevels`, so the three must keep the same order.
 */
#include "levels/speedrun/choose_level.h"

#include "core/settings/sound_holder.h"
#include "core/transitions/transition_manager.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace Cragspire {
namespace {

/// What content calls the fields and the operations of one level's page.
struct PageNames {
    std::string_view page, buyButton, playButton, bestTime, item, show, start, startSpeedrun;
};

// In the order of `SpeedrunLevels`. A surplus entry does not compile, but a forgotten one does,
// and leaves its page with empty names.
constexpr std::array<PageNames, SpeedrunLevels.size()> NamesOfPages{{
    {"pageLevel1", "btnBuyLevel1Speedrun", "btnPlayLevel1Speedrun", "txtBestLevel1", "_level1Speedrun",
     "_btnPageLevel1", "_bntStart_Level1", "_bntStart_Level1Speedrun"},
    {"pageLevel2", "btnBuyLevel2Speedrun", "btnPlayLevel2Speedrun", "txtBestLevel2", "_level2Speedrun",
     "_btnPageLevel2", "_bntStart_Level2", "_bntStart_Level2Speedrun"},
    {"pageLevel3", "btnBuyLevel3Speedrun", "btnPlayLevel3Speedrun", "txtBestLevel3", "_level3Speedrun",
     "_btnPageLevel3", "_bntStart_Level3", "_bntStart_Level3Speedrun"},
}};

}  // namespace

void ChooseLevel::Describe(Fields& fields) {
    fields.Required("pageChooseLevel_Main", pageChooseLevel_Main);
    fields("audioClick", audioClick);
    fields.Inject(_saveLoad);
    fields.Operation("_btnPageMain", [this] { TurnTo(nullptr); });
    for (size_t level = 0; level < _pages.size(); ++level) DescribeLevel(fields, level);
}

void ChooseLevel::DescribeLevel(Fields& fields, size_t level) {
    const PageNames& names = NamesOfPages[level];
    Page& page = _pages[level];
    fields.Required(names.page, page.page);
    fields.Required(names.buyButton, page.buyButton);
    fields.Required(names.playButton, page.playButton);
    fields(names.bestTime, page.bestTime);
    fields.Required(names.item, page.item);
    // The captured page outlives this call because `_pages` is an array inside the component, and
    // its elements do not move.
    fields.Operation(names.show, [this, &page] { TurnTo(&page); });
    fields.Operation(names.start, [this, level] { StartLevel(level, false); });
    fields.Operation(names.startSpeedrun, [this, level] { StartLevel(level, true); });
}

void ChooseLevel::OnEnable() {
    ShowPage(nullptr);
    for (size_t level = 0; level < _pages.size(); ++level) {
        const Page& page = _pages[level];
        // Takes and ignores whatever arguments the event passes, so one lambda serves the direct
        // call and `OnBuy`. Of the two buttons just one is active.
        const auto showButtons = [&page](auto&&...) {
            page.buyButton->SetActive(!page.item->IsBought());
            page.playButton->SetActive(page.item->IsBought());
        };
        showButtons();
        page.item->OnBuy.Subscribe(WhileEnabled(), showButtons);

        const auto best = _saveLoad->Load<float>(SpeedrunLevels[level].bestTimeKey);
        // A stored 0 means that no run has been recorded; the text then stays as content set it.
        // Pages need not have such a text.
        if (page.bestTime && best > 0) ShowRunTime(*page.bestTime, best);
    }
}

void ChooseLevel::ShowPage(const Page* shown) const {
    pageChooseLevel_Main->SetActive(!shown);
    // Null equals no page's address, so all the pages are hidden and the main one shows.
    for (const Page& page : _pages) page.page->SetActive(&page == shown);
}

void ChooseLevel::TurnTo(const Page* page) const {
    Settings::SoundHolder::PlayOneShot(audioClick);
    ShowPage(page);
}

void ChooseLevel::StartLevel(size_t level, bool isSpeedrun) const {
    const auto transitions = SceneLoader::TransitionManager::Instance();
    if (transitions->IsBusy()) return;  // A second tap must not change the mode of the level that is loading.

    Settings::SoundHolder::PlayOneShot(audioClick);
    // Saved before the transition is asked for, so that the values are in place when the new scene
    // reads them.
    _saveLoad->Save(Levels::SaveKeys::SpeedrunStart, isSpeedrun);
    if (isSpeedrun) {
        _saveLoad->Save(Levels::SaveKeys::SpeedrunPoint, 0);
    } else {
        _saveLoad->Save(Levels::SaveKeys::LegacyPoint, 0);
        // Levels are saved counting from 1: index 1, the page of level 2, is saved as 2. A
        // speed-run leaves both legacy values alone, so the ordinary climb's progress survives it.
        _saveLoad->Save(Levels::SaveKeys::LegacyLevel, static_cast<int>(level) + 1);
    }
    transitions->Transition(std::string(SpeedrunLevels[level].scene), 0);
}

}  // namespace Cragspire
