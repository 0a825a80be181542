#pragma once

#include "core/game.h"

namespace Engine {
class AudioSource;
class Text;
}  // namespace Engine

namespace Cragspire::Shop {

/// Browses prepared pages in eight categories, with arrows. It sells nothing.
/// Its operations are "_btnShop_Face", "_btnPageFaceLeft", "_btnPageFaceRight" and so on.
class Shop final : public Component {
public:
    static constexpr size_t CategoryCount = 8;

    void Describe(Fields& fields) override;
    void Update() override;

private:
    struct Category {
        Ref<SceneObject> panel;
        Ref<SceneObject> border;
        Ref<SceneObject> slot;  ///< Holds the page that is shown.
        std::vector<Ref<SceneObject>> pages;
        Ref<Text> pageNumber;
        int page = 0;

        void Describe(Fields& fields);
    };

    void Open(size_t category);
    void Flip(size_t category, int step);
    void ArrangePages(const Category& category) const;
    void Click() const;

    std::array<Category, CategoryCount> _categories;
    size_t _open = 0;
    Ref<SceneObject> BackgroundPlace;  ///< Holds the other pages.
    Ref<Text> txtPageName;
    Ref<AudioSource> soundSource;
    SoundClip audioClick;
};

}  // namespace Cragspire::Shop
