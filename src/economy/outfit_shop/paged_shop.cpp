/*
 * Pages through prepared content in a fixed set of categories. Each operation captures its
 * category's index, which picks the same row of names and the same `Category` throughout. `Open`
 * and `Flip` switch panels and borders and record the open category or page; `Update` then brings
 * the title, the counters and the parents of the pages into line each frame.
 */
#include "economy/outfit_shop/paged_shop.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace Cragspire::Shop {
namespace {

struct CategoryNames {
    std::string_view field, titleKey, open, left, right;
};

// A row's position is the category's index, and `_open` starts at 0, so the first row gives the
// first title. The names are content keys and do not all follow `field`: "ShoesColor" opens with
// "_btnShop_BootsColor".
constexpr std::array<CategoryNames, Shop::CategoryCount> NamesOfCategories{{
    {"Hat", "Menu.Skins.Head", "_btnShop_Hair", "_btnPageHatLeft", "_btnPageHatRight"},
    {"HairColor", "Menu.Skins.ColorHair", "_btnShop_HairColor", "_btnPageHairColorLeft", "_btnPageHairColorRight"},
    {"Face", "Menu.Skins.Face", "_btnShop_Face", "_btnPageFaceLeft", "_btnPageFaceRight"},
    {"Back", "Menu.Skins.Other", "_btnShop_Back", "_btnPageBackLeft", "_btnPageBackRight"},
    {"SkinColor", "Menu.Skins.ColorSkin", "_btnShop_SkinColor", "_btnPageSkinColorLeft", "_btnPageSkinColorRight"},
    {"ShirtColor", "Menu.Skins.ColorTshirt", "_btnShop_ShirtColor", "_btnPageShirtColorLeft",
     "_btnPageShirtColorRight"},
    {"PantsColor", "Menu.Skins.ColorPants", "_btnShop_PantsColor", "_btnPagePantsColorLeft", "_btnPagePantsColorRight"},
    {"ShoesColor", "Menu.Skins.ColorBoots", "_btnShop_BootsColor", "_btnPageShoesColorLeft", "_btnPageShoesColorRight"},
}};

}  // namespace

void Shop::Category::Describe(Fields& fields) {
    fields.Required("panel", panel);
    fields.Required("border", border);
    fields.Required("slot", slot);
    fields.Required("pages", pages);
    // `Flip` takes a remainder by the number of pages, which must not be 0.
    fields.Check("pages", !pages.empty(), "needs one at least");
    fields.Required("pageNumber", pageNumber);
}

void Shop::Describe(Fields& fields) {
    for (size_t i = 0; i < CategoryCount; ++i) {
        const CategoryNames& names = NamesOfCategories[i];
        fields.Required(names.field, _categories[i]);
        fields.Operation(names.open, [this, i] { Open(i); });
        fields.Operation(names.left, [this, i] { Flip(i, -1); });
        fields.Operation(names.right, [this, i] { Flip(i, 1); });
    }
    fields.Required("BackgroundPlace", BackgroundPlace);
    fields.Required("txtPageName", txtPageName);
    fields("soundSource", soundSource);
    fields("audioClick", audioClick);
}

void Shop::Update() {
    txtPageName->SetKey(NamesOfCategories[_open].titleKey);
    for (const Category& category : _categories) ArrangePages(category);
}

void Shop::ArrangePages(const Category& category) const {
    category.pageNumber->Format("{}/{}", category.page + 1, category.pages.size());
    for (size_t i = 0; i < category.pages.size(); ++i) {
        SceneObject& place = std::cmp_equal(i, category.page) ? *category.slot : *BackgroundPlace;
        // Reparents just the pages that moved, since this runs for every category in each frame.
        if (category.pages[i]->Parent() != &place) category.pages[i]->SetParent(&place);
    }
}

void Shop::Open(size_t category) {
    Click();
    _open = category;
    for (size_t i = 0; i < CategoryCount; ++i) {
        _categories[i].panel->SetActive(i == category);
        _categories[i].border->SetActive(i == category);
    }
}

void Shop::Flip(size_t category, int step) {
    Click();
    const auto count = static_cast<int>(_categories[category].pages.size());
    // Adding `count` keeps the left side from going negative: with 3 pages, a step of -1 from page
    // 0 gives (0 - 1 + 3) % 3 = 2, and +1 from page 2 gives 0.
    _categories[category].page = (_categories[category].page + step + count) % count;
}

void Shop::Click() const {
    if (soundSource) soundSource->PlayOneShot(audioClick);
}

}  // namespace Cragspire::Shop
