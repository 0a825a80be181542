#pragma once

#include "engine/render/atmosphere.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives a scene its sky and light. Of several, the one enabled last holds.
class Environment : public Component {
public:
    /// The default atmosphere when no environment is enabled.
    static const Atmosphere& Current();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Atmosphere _atmosphere;
};

}  // namespace Engine
