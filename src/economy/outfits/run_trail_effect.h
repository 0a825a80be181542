#pragma once

#include "character/presentation/trails.h"

namespace Hurdleland::Outfit {

/// Lets a trail that is part of a model emit only while its character holds Run.
class TrailEffect final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    Ref<MOSSGATE::StrideKit::PlayerInputManager> _input;
    Ref<Trail> _trailRenderer;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace Hurdleland::Outfit
