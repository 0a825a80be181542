#pragma once

#include "core/game.h"
#include "engine/injection/container.h"

namespace Hurdleland::Platform {

struct PlatformInfo {
    /// The desktop layout, as against the touch one.
    static bool IsPC();
};

/// Base of the components that make the objects of the store build.
class StoreSpawner : public Component {
public:
    void Describe(Fields& fields) override;
    const std::vector<Template>& GetActiveTransforms() const { return _storeTransforms; }

protected:
    Placement Place() const { return {.parent = _setParent ? &Object() : nullptr}; }

private:
    std::vector<Template> _storeTransforms;
    bool _setParent = true;
};

/// Makes them when it is created.
class PlatformSpawner final : public StoreSpawner {
public:
    void OnCreate() override;
};

/// Makes them when it is injected, and injects them too.
class PlatformSpawnerInjected final : public StoreSpawner {
public:
    void Construct(Container& container);
};

}  // namespace Hurdleland::Platform

namespace Cragspire::Platform {

using Hurdleland::Platform::PlatformSpawner;

/// Switches on the objects of the store build.
class PlatformEnabler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    const std::vector<Ref<SceneObject>>& GetActiveTransforms() const { return _storeTransforms; }

private:
    std::vector<Ref<SceneObject>> _storeTransforms;
};

/// Switches objects on in the touch layout and off in the desktop one.
class MobileEnabler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::vector<Ref<SceneObject>> _mobileTransforms;
    std::vector<Ref<SceneObject>> _desktopTransforms;  ///< The other way round.
};

/// Marks a banner that a web build would drop; no other build has anything to do.
class WebBannerDisabler final : public Component {};

}  // namespace Cragspire::Platform
