#pragma once

#include "character/entity/entity.h"

namespace MOSSGATE::StrideKit {

/// A volume in which characters move differently: mud, ice, low gravity. Leaving any such volume ends the effect.
class EntityVolumeEffector : public Component {
public:
    float velocityConversion = 1;  ///< The share of its velocity that a body keeps on entering.
    MotionMultipliers multipliers;

    void Describe(Fields& fields) override;
    void OnStart() override { Object().Get<Collider>().SetTrigger(true); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace MOSSGATE::StrideKit
