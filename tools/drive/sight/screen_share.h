#pragma once

#include <span>

#include "engine/render/view.h"

namespace Drive {

/// The rows of the picture that some triangles show, gathered a few at a time: each triangle is cut to what the view
/// shows (in front of the near plane and inside the picture's edges) before it is measured.
class ShownRows {
public:
    ShownRows(const Engine::View& view, float nearClip);
    /// Three points a triangle, in the world.
    void Add(std::span<const Engine::Vec3> corners);
    /// Whether all that a ball in the world could show lies within the rows found so far, so that what it holds needs
    /// no look; false too where that cannot be told from the ball alone, as when it reaches the near plane.
    bool Holds(Engine::Vec3 center, float radius) const;
    /// Of the picture's height, from 0 to 1, between the highest and the lowest row found.
    float Share() const { return _bottom > _top ? (_bottom - _top) / _view.size.y : 0; }

private:
    Engine::Vec3 InEye(Engine::Vec3 point) const { return _inverse * (point - _view.position); }

    const Engine::View& _view;
    float _nearClip;
    Engine::Quat _inverse;
    float _top;
    float _bottom = 0;
};

/// The share of the picture's height, from 0 to 1, between the highest and the lowest point that some triangles show
/// on the screen: each triangle is cut to what the view shows (in front of the near plane and inside the picture's
/// edges) before it is measured. `corners` holds three points a triangle, in the world.
float HeightShare(const Engine::View& view, float nearClip, std::span<const Engine::Vec3> corners);

}  // namespace Drive
