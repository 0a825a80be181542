#pragma once

#include "engine/render/effects/effect.h"

namespace Engine {

/// A ribbon that the object leaves behind, thinning and fading with age.
class Trail : public Effect {
public:
    void Describe(Fields& fields) override;

    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    /// Call it after a teleport, or the ribbon spans the jump.
    void Clear() { _points.clear(); }
    void SetColor(Color color) { _colors.assign(1, color); }

    void OnEnable() override;
    void LateUpdate() override;
    void Paint(SpriteBatch& batch, const View& view) override;

private:
    static constexpr size_t MostPoints = 40;

    struct Point {
        Vec3 position;
        double time;
        bool startsRibbon;
    };

    std::vector<Color> _colors{Colors::White};  ///< From the head to the tail.
    float _width = 0.4F;                        ///< Metres, at the head.
    float _time = 0.5F;                         ///< Seconds that a point lasts.
    float _glow = 0;
    bool _emitting = true;
    bool _wasEmitting = false;
    std::vector<Point> _points;  ///< Oldest first. While emitting, the last one follows the object.
};

}  // namespace Engine
