#pragma once

#include <optional>
#include <string>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/painter.h"

namespace Engine {
class World;
}

namespace Drive {

/// Whether the screen's interface, painted as the screen paints it, leaves none of the world's picture to be seen: a
/// loading screen, a fade to black, a transition's disc grown past the corners. The camera's check looks only at the
/// frames that a player sees.
class ScreenCover final : private Engine::Atlas::Backend {
public:
    bool IsCovered(Engine::World& world);

private:
    /// Whether a shape painted after the world's picture hides it whole at that point of clip space.
    bool IsHiddenAt(Engine::Vec2 point) const;

    // Pictures are never taken to hide the world: their texels are not read, and an opaque one would be rare.
    Engine::Atlas::Pixels Rasterise(const std::string& /*sprite*/, int /*longerSide*/) override { return {}; }
    std::optional<Engine::Atlas::Entry> FindOwnTexture(const std::string& /*sprite*/, int /*side*/) override {
        return std::nullopt;
    }
    void Upload(int /*x*/, int /*y*/, const Engine::Atlas::Pixels& /*pixels*/) override {}

    Engine::Atlas _atlas{*this};
    Engine::Painter _painter{_atlas};
};

}  // namespace Drive
