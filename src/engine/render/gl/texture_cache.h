#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl/gl.h"

namespace Engine {

/// The content's pictures as textures, loaded on first use. Their colours are multiplied by alpha (blend with
/// `GL_ONE, GL_ONE_MINUS_SRC_ALPHA`) and v = 0 is their top.
class TextureCache {
public:
    /// A picture of the current world, sharp when shown `side` pixels long. One that cannot be read is reported
    /// once and shown in magenta.
    const Gl::Texture& Get(std::string_view id, int side = 256);
    /// A texture for a camera to draw into; `Get` finds it under `id`.
    Gl::Texture& Target(std::string_view id, glm::ivec2 size);
    /// Null unless a camera has drawn into `id`.
    const Gl::Texture* FindTarget(std::string_view id) const;

private:
    struct Entry {
        Gl::Texture texture;
        int side = 0;  ///< The largest size that it serves.
        bool isTarget = false;
    };

    Entry& EntryOf(std::string_view id);
    static void Load(Entry& entry, std::string_view id, int side);

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Engine
