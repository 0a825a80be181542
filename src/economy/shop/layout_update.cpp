/*
 * Lays shop entries out in a row or column, one after another. SetDefault picks the source, the
 * prioritised list or the active children, and both routes hand a Cursor to Place, which advances
 * it. OnCreate has to run before the prioritised route, which skips entries whose item is not
 * found.
 */
#include "economy/shop/layout_update.h"

#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"

namespace Cragspire {

void LayoutUpdate::ItemPriority::Describe(Fields& fields) {
    fields.Required("ItemId", ItemId);
    fields("Object", Object);
}

void LayoutUpdate::Describe(Fields& fields) {
    fields("_space", _space);
    fields("_isReverse", _isReverse);
    fields("_layoutType", _layoutType);
    fields("_usePriority", _usePriority);
    fields("_items", _items);
    fields("_rectTransform", _rectTransform);
    fields("_screenMaxItems", _screenMaxItems);
    fields.Operation("SetDefault", this, &LayoutUpdate::SetDefault);
}

void LayoutUpdate::OnCreate() {
    for (ItemPriority& entry : _items) entry.Item = Items::ShopItemsContainer::GetShopItem(entry.ItemId);
}

void LayoutUpdate::SetDefault() {
    _usePriority ? PlaceByPriority() : PlaceChildren();
}

void LayoutUpdate::PlaceByPriority() const {
    Cursor cursor;
    for (const ItemPriority& entry : _items) {
        if (!entry.Object || !entry.Item) continue;
        SceneObject& object = entry.Object->Object();
        // The limit counts placed entries, so bought ones free their slot: with a limit of 2 and
        // A, B, C where A is bought, B and C show.
        object.SetActive(cursor.placed < _screenMaxItems);
        if (!entry.Item->IsBought()) {
            Place(*entry.Object, cursor);
        } else if (object.IsActiveInHierarchy()) {
            object.SetActive(false);
        }
    }
}

void LayoutUpdate::PlaceChildren() const {
    Cursor cursor;
    // Inactive children are skipped and leave no gap.
    for (const auto& child : (_rectTransform ? *_rectTransform : Object()).Children()) {
        if (Rect* entry = child->IsActiveInHierarchy() ? child->Find<Rect>() : nullptr) Place(*entry, cursor);
    }
}

void LayoutUpdate::Place(Rect& entry, Cursor& cursor) const {
    const float direction = _isReverse ? 1 : -1;
    const Vec2 size = entry.Size();
    if (_layoutType == LayoutType::Vertical) {
        entry.SetOffset({entry.Offset().x, cursor.position});
        cursor.position += direction * (size.y + _space);
    } else {
        // Horizontal offsets are treated as centres, hence the half widths: in reverse, widths 100
        // and 60 with a space of 10 give 0 and then 60 + 30 = 90.
        if (cursor.placed > 0) cursor.position += direction * size.x / 2;
        entry.SetOffset({cursor.position, entry.Offset().y});
        cursor.position += direction * (size.x / 2 + _space);
    }
    ++cursor.placed;
}

}  // namespace Cragspire
