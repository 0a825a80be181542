/*
 * Puts a sprite into an image one frame after the request, keeping a single pending task per
 * loader.
 */
#include "level12/common/icon_loader.h"

#include "economy/outfits/outfit_info.h"
#include "engine/ui/image.h"

namespace Cragspire::Levels::Level_12 {

void IconLoader::Load(Component& owner, Image& image, const Sprite& sprite) {
    _load.Cancel();
    _isLoaded = false;
    // An empty sprite still cancels the older load, and the loaded flag stays false.
    if (!sprite) return;  // No valid key: nothing to load.
    _load = owner.Start(LoadLater(image, sprite));
}

void IconLoader::LoadIconOf(Component& owner, Image& image, const Items::OutfitInfo& outfit) {
    image.SetColor(outfit.OutfitColor());
    Load(owner, image, outfit.IconSprite());
}

Task<> IconLoader::LoadLater(Ref<Image> image, Sprite sprite) {
    co_await NextFrame();
    // The image may have been destroyed during the frame waited.
    if (!image) co_return;
    image->SetSprite(sprite);
    _isLoaded = true;
}

}  // namespace Cragspire::Levels::Level_12
