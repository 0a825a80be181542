#pragma once

#include "engine/render/effects/sprite_batch.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component that is drawn as sprites while it is enabled.
class Effect : public Component {
public:
    /// Called for each camera that shows the object's layer.
    virtual void Paint(SpriteBatch& batch, const View& view) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// The colour at `t`, from 0 to 1, of evenly spaced stops, of which there must be one.
Color SampleGradient(std::span<const Color> stops, float t);

}  // namespace Engine
