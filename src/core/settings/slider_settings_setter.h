#pragma once

#include "core/contracts/save_load.h"
#include "engine/ui/slider.h"

namespace Cragspire::UI {

/// Ties a slider to a setting. While nothing is stored, the slider's own value becomes the setting.
class SliderSettingsSetter : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);
    void OnEnable() override;

private:
    void OnValueChanged(float value) const;

    Ref<Slider> _slider;
    std::string _settingsKey;
    Save::ISaveLoad* _saveLoad = nullptr;
};

}  // namespace Cragspire::UI
