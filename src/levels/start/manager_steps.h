#pragma once

// Steps that the manager of any kind of level takes.

#include "core/contracts/window_request.h"

namespace Cragspire::Items {
class ShopItem;
}

namespace Cragspire::Levels {

/// Null for an empty id. An id that the catalogue lacks is logged as an error.
Items::ShopItem* FindWinItem(const std::string& id);
void GrantWinItem(Items::ShopItem* item);

/// Loads the windows side by side, for as long as `owner` lives.
Task<> PreloadTogether(IWindowRequest& windows, LifeToken owner, std::vector<std::string> ids);
/// Gives the level half a second to settle, then uncovers it.
Task<> LiftTransition();

}  // namespace Cragspire::Levels
