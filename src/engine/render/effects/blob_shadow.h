#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

/// A round shadow cast straight down from the object, which shows where its parent will land. The parent's own shapes
/// do not take it. Only the one nearest to the middle of the picture is drawn.
class BlobShadow : public Component {
public:
    float size = 0.55F;  ///< The radius, in metres.
    float farClip = 30;  ///< Metres that it reaches down.
    float strength = 0.4F;

    /// Null when there is none in front of the camera.
    static const BlobShadow* Foremost(const View& view);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
