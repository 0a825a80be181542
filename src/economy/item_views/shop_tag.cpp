/*
 * Ties scene objects to shop items and searches a list of them for the first whose item has the
 * given id, skipping empty entries.
 */
#include "economy/item_views/shop_tag.h"

#include "engine/content/fields.h"

namespace Cragspire {

void ShopTag::Describe(Fields& fields) {
    fields.Required("_shopTag", _shopTag);
}

void ShopTagHolder::Describe(Fields& fields) {
    fields("_shopTags", _shopTags);
}

SceneObject* ShopTagHolder::GetShop(std::string_view tag) const {
    for (const Ref<ShopTag>& marked : _shopTags) {
        if (marked && marked->Tag().LocalId() == tag) return &marked->Object();
    }
    return nullptr;
}

}  // namespace Cragspire
