#pragma once

#include "core/boot/scene_loader_with_condition.h"
#include "engine/ui/slider.h"

namespace Cragspire::UI {

/// The boot's progress bar. It stays on the screen until the menu destroys its object.
class ServiceLoadView : public Component {
public:
    static Ref<ServiceLoadView> Instance() { return Shared<Slot>().instance; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    struct Slot {
        Ref<ServiceLoadView> instance;
    };

    Ref<Slider> _slider;
    Ref<Shop::SceneLoaderWithCondition> _sceneLoader;
    float _loadSpeedSmoothness = 10;  ///< The share of the gap that closes in a second.
    float _load = 0;
    float _loadTo = 0;
};

}  // namespace Cragspire::UI
