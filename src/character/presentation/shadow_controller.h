#pragma once

#include "core/game.h"

namespace Engine {
class BlobShadow;
}

namespace Cragspire {

/// Fits a blob shadow to the ground below: it reaches no further, and shrinks with the height.
class ShadowController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void Fit();

    Ref<BlobShadow> _projector;
    float _radius = 0.4F;  ///< Of the probe, in metres.
    LayerMask _ignoreLayers;
    float _minDistanceToShow = 3;  ///< Metres of height at which the shadow is gone.
    float _defaultSize = 0;
};

}  // namespace Cragspire
