#pragma once

namespace Cragspire {

/// A component that fills its scene after the load. A transition by name keeps the screen covered until it is done.
class ISceneResources {
public:
    virtual ~ISceneResources() = default;
    virtual bool Loaded() const = 0;
};

}  // namespace Cragspire
