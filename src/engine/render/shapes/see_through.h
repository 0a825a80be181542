#pragma once

#include <span>
#include <vector>

#include "engine/render/shapes/shape_index.h"
#include "engine/scene/component.h"

namespace Engine {

/// Lets what is behind a model show through it while somebody asks: every shape below its object fades out, and back
/// in once nobody has asked for a moment, gradually both ways, so that one who crosses a line of sight does not
/// flicker. Only the picture changes. The enabled ones are in `Shared<ActiveList<SeeThrough>>()`.
class SeeThrough : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Keeps it faded for this frame and a little after.
    void Fade();
    /// Whether a shape of the model, grown by `margin` metres, stands across the line from `from` to `to`.
    bool StandsAcross(Vec3 from, Vec3 to, float margin) const { return StandsAcross(from, std::span(&to, 1), margin); }
    /// The same for any of the lines from `from` to each of up to 32 points.
    bool StandsAcross(Vec3 from, std::span<const Vec3> to, float margin) const;
    /// 1 when whole.
    float Opacity() const { return _opacity; }

private:
    void Apply() const;
    /// Gathers the model's enabled shapes again if one of them has gone or moved to another slot, a shape has been
    /// enabled below the model, or an object has moved to another parent; a steady model is not walked each frame.
    void KeepShapesCurrent() const;

    float _faintest = 0.3F;   ///< Its opacity while faded; under 0.2 it is hard to tell where it is.
    float _fadeTime = 0.15F;  ///< Seconds from whole to faded, and back; under 0.05 it blinks.
    /// Seconds that it stays faded after it was last asked, so that one who brushes a line of sight again and again
    /// stays faded rather than pulse.
    float _linger = 0.25F;
    float _reach = 1.3F;  ///< Metres from its object within which every shape of the model lies.
    float _opacity = 1;
    double _askedAt = -Infinity;  ///< Unscaled seconds.
    /// Where the shape index holds the model's enabled shapes, as gathered when the index had made `_additions`.
    mutable std::vector<ShapeIndex::Tenancy> _shapes;
    mutable uint64_t _additions = 0;
    mutable uint64_t _reparentings = 0;
    mutable bool _isGathered = false;
};

}  // namespace Engine
