#pragma once

#include <vector>

#include "core/game.h"

namespace MOSSGATE::StrideKit {

/// Tints a model for a moment whenever the `Health` on its object takes damage.
class HitFlash : public Component {
public:
    std::vector<Ref<SceneObject>> renderers;  ///< Every shape on and below these is tinted.
    Color flashColor{1, 0, 0, 1};
    float flashDuration = 0.5F;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnStart() override;

    void Flash();

private:
    Task<> FlashRoutine();

    TaskHandle m_flash;
};

}  // namespace MOSSGATE::StrideKit
