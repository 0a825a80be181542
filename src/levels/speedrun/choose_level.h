#pragma once

#include "economy/items/shop_item.h"
#include "levels/speedrun/speedrun.h"

namespace Cragspire {

/// A page for each level that has a speed-run, from which that or an ordinary climb is started.
class ChooseLevel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    struct Page {
        Ref<SceneObject> page;
        Ref<SceneObject> buyButton;
        Ref<SceneObject> playButton;
        Ref<Text> bestTime;
        Ref<Items::ShopItem> item;
    };

    void DescribeLevel(Fields& fields, size_t level);
    /// Null shows the main page.
    void ShowPage(const Page* shown) const;
    void TurnTo(const Page* page) const;
    void StartLevel(size_t level, bool isSpeedrun) const;

    Ref<SceneObject> pageChooseLevel_Main;
    std::array<Page, SpeedrunLevels.size()> _pages;
    SoundClip audioClick;
    Save::ISaveLoad* _saveLoad = nullptr;
};

}  // namespace Cragspire
