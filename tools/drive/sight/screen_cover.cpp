#include "tools/drive/sight/screen_cover.h"

#include <array>

#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/paint_canvas.h"
#include "engine/ui/ui_system.h"

namespace Drive {
namespace {

using Engine::Vec2;

/// Points that must all be hidden, as shares of the way from the screen's middle to its edges, the corners first: a
/// disc that grows over the screen reaches them last, and a screen that is not covered is told by the first.
constexpr std::array<Vec2, 13> CoverSamples{{{-1, -1},
                                             {1, -1},
                                             {1, 1},
                                             {-1, 1},
                                             {0, 0},
                                             {0, -1},
                                             {1, 0},
                                             {0, 1},
                                             {-1, 0},
                                             {-0.5F, -0.5F},
                                             {0.5F, -0.5F},
                                             {0.5F, 0.5F},
                                             {-0.5F, 0.5F}}};
/// A pixel that lets through less of what lies behind than this is taken as hidden.
constexpr float Opaque = 1 - 0.5F / 255;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The weights of a triangle's corners at `point`, if it lies on the triangle.
std::optional<Engine::Vec3> WeightsAt(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const float area = Cross(b - a, c - a);
    if (area == 0) return std::nullopt;
    const float wb = Cross(point - a, c - a) / area;
    const float wc = Cross(b - a, point - a) / area;
    const float wa = 1 - wb - wc;
    if (wa < 0 || wb < 0 || wc < 0) return std::nullopt;
    return Engine::Vec3(wa, wb, wc);
}

Vec2 OnScreen(const Engine::UiVertex& vertex) {
    return Vec2(vertex.position) / vertex.position.w;
}

}  // namespace

bool ScreenCover::IsCovered(Engine::World& world) {
    const auto paint = [&] {
        _painter.Clear();
        for (const Engine::Canvas* canvas : world.Shared<Engine::UiSystem>().Canvases()) {
            if (!canvas->IsInWorld()) Engine::PaintCanvas(*canvas, _painter);
        }
    };
    paint();
    if (_atlas.IsFull()) {  // Of what earlier screens showed: the screen starts it afresh then, and so does this.
        _atlas.Clear();
        paint();
    }
    // At the middles of the pixels at the edges: a panel's edge is smoothed over a pixel, half of it outside.
    const Vec2 reach = 1.0F - 1.0F / world.Shared<Engine::InputState>().GetScreen().Size();
    return std::ranges::all_of(CoverSamples, [&](Vec2 point) { return IsHiddenAt(point * reach); });
}

// Only rounded shapes are read: a glyph hides too little, and pictures are not drawn here. The test is the one the
// screen's shader makes of a rounded shape's coverage.
bool ScreenCover::IsHiddenAt(Vec2 point) const {
    const std::vector<Engine::UiVertex>& vertices = _painter.Vertices();
    const std::vector<uint32_t>& indices = _painter.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Engine::UiVertex& a = vertices[indices[i]];
        const Engine::UiVertex& b = vertices[indices[i + 1]];
        const Engine::UiVertex& c = vertices[indices[i + 2]];
        if (a.shape.z != Engine::UiVertex::Rounded || a.color[3] < 255 || b.color[3] < 255 || c.color[3] < 255)
            continue;
        const std::optional<Engine::Vec3> weights = WeightsAt(point, OnScreen(a), OnScreen(b), OnScreen(c));
        if (!weights) continue;
        const Vec2 uv = a.uv * weights->x + b.uv * weights->y + c.uv * weights->z;
        const float edge = Engine::Clamp01(a.shape.x - std::abs(Engine::Length(uv) - a.shape.y));
        if (edge * edge * (3 - 2 * edge) >= Opaque) return true;
    }
    return false;
}

}  // namespace Drive
