#pragma once

#include "economy/items/shop_item.h"
#include "engine/ui/rect.h"

namespace Cragspire {

/// Stacks a list of offers, every frame: downward or leftward from 0, unless reversed.
/// By priority it shows the first few entries whose items are not bought; otherwise it places the active children.
class LayoutUpdate final : public Component {
public:
    enum class LayoutType { Vertical, Horizontal };

    struct ItemPriority {
        std::string ItemId;
        Ref<Rect> Object;
        const Items::ShopItem* Item = nullptr;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override { SetDefault(); }

    /// One layout pass.
    void SetDefault();

private:
    /// How far a pass has come.
    struct Cursor {
        float position = 0;
        int placed = 0;
    };

    void PlaceByPriority() const;
    void PlaceChildren() const;
    void Place(Rect& entry, Cursor& cursor) const;

    float _space = 0;
    bool _isReverse = false;
    LayoutType _layoutType = LayoutType::Vertical;
    bool _usePriority = false;
    std::vector<ItemPriority> _items;
    Ref<SceneObject> _rectTransform;
    int _screenMaxItems = 4;
};

}  // namespace Cragspire
