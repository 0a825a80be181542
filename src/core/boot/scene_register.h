#pragma once

#include "core/game.h"
#include "engine/injection/container_builder.h"

namespace Cragspire::Services {

/// Adds one object of its scene to the container of the scope that lists it.
class AbstractSceneRegister : public Component {
public:
    virtual void Register(ContainerBuilder& builder) = 0;
};

}  // namespace Cragspire::Services
