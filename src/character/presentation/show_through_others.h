#pragma once

#include "core/game.h"

namespace Cragspire {

/// Lets the player show through the other climbers and pets that stand between it and the camera: each one that
/// stands across a line from the eye to the head, the middle or the feet is faded. The camera does not dodge them: on
/// a busy ledge it would never rest.
class ShowThroughOthers : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    /// Metres by which a body is grown: one that grazes a line of sight would hide the edge of a limb, and the
    /// camera's eye moves a little in the frame before the picture is taken.
    float _margin = 0.15F;
};

}  // namespace Cragspire
