/*
 * Maps ids to textures that are either decoded from the content or drawn into by a camera. Each
 * entry records the largest side it serves, and Get loads again only when asked for more.
 * References stay valid as entries are added, since a std::map never moves its elements.
 */
#include "engine/render/gl/texture_cache.h"

#include <bit>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/render/art/bitmap.h"

namespace Engine {
namespace {

constexpr int LargestSide = 2048;

}  // namespace

const Gl::Texture& TextureCache::Get(std::string_view id, int side) {
    Entry& entry = EntryOf(id);
    side = std::clamp(side, 1, LargestSide);
    // Rounding up to a power of two spares reloads when sizes creep up: 300 loads 512, which then
    // serves everything up to 512.
    if (entry.side < side) Load(entry, id, static_cast<int>(std::bit_ceil(static_cast<unsigned>(side))));
    return entry.texture;
}

Gl::Texture& TextureCache::Target(std::string_view id, glm::ivec2 size) {
    Entry& entry = EntryOf(id);
    // Marks the entry as large enough for any request, so that Get never loads a picture over the
    // camera's.
    entry.side = LargestSide;
    if (!std::exchange(entry.isTarget, true) || entry.texture.Size() != size)
        entry.texture.Upload(size, GL_RGBA, nullptr);
    return entry.texture;
}

const Gl::Texture* TextureCache::FindTarget(std::string_view id) const {
    const auto found = _entries.find(id);
    return found != _entries.end() && found->second.isTarget ? &found->second.texture : nullptr;
}

TextureCache::Entry& TextureCache::EntryOf(std::string_view id) {
    const auto found = _entries.find(id);
    return found != _entries.end() ? found->second : _entries[std::string(id)];
}

void TextureCache::Load(Entry& entry, std::string_view id, int side) {
    // Set before the attempt, so that a failure counts as served and is not tried again at each
    // Get. Success lowers it to the real size.
    entry.side = LargestSide;
    try {
        const Bitmap bitmap = Bitmap::Decode(GetContent().Read(Sprite(id)), side);
        entry.texture.Upload(bitmap.size, GL_RGBA, bitmap.pixels.data(), true);
        entry.side = side;
    } catch (const std::exception& error) {
        Log::Error("Cannot draw {}: {}", id, error.what());
        constexpr Rgba8 Magenta{255, 0, 255, 255};
        entry.texture.Upload({1, 1}, GL_RGBA, &Magenta);
    }
}

}  // namespace Engine
