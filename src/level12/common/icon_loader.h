#pragma once

#include "core/game.h"

namespace Engine {
class Image;
}

namespace Cragspire::Items {
class OutfitInfo;
}

namespace Cragspire::Levels::Level_12 {

/// Loads a tile's icon a frame later, as the asset system would, and tells when it is in. A newer load or the tile's
/// end cancels an older one; a cancelled load leaves the picture as it was.
class IconLoader {
public:
    bool IconInitialized() const { return _isLoaded; }

    /// `owner` ends the load with it.
    void Load(Component& owner, Image& image, const Sprite& sprite);
    /// Tints `image` as the outfit asks, and loads the outfit's icon into it.
    void LoadIconOf(Component& owner, Image& image, const Items::OutfitInfo& outfit);
    void Cancel() { _load.Cancel(); }

private:
    Task<> LoadLater(Ref<Image> image, Sprite sprite);

    TaskHandle _load;
    bool _isLoaded = false;
};

}  // namespace Cragspire::Levels::Level_12
