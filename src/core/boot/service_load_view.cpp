/*
 * Eases a progress bar towards the loader's completeness, read once at creation and again on each
 * update event. The first view survives scene changes, and another created while it exists
 * destroys itself.
 */
#include "core/boot/service_load_view.h"

#include "engine/content/fields.h"

namespace Cragspire::UI {

void ServiceLoadView::Describe(Fields& fields) {
    fields.Required("_slider", _slider);
    fields.Required("_sceneLoader", _sceneLoader);
    fields("_loadSpeedSmoothness", _loadSpeedSmoothness);
}

void ServiceLoadView::OnCreate() {
    if (Instance()) {
        Object().Destroy();
        return;
    }
    Shared<Slot>().instance = this;
    Object().KeepAcrossScenes();
    _slider->SetValue(0);
    _loadTo = _sceneLoader->Completeness();
    _sceneLoader->OnCompletenessUpdate.Subscribe(this, [this] { _loadTo = _sceneLoader->Completeness(); });
}

void ServiceLoadView::Update() {
    // At speed 10 a frame of 0.02 s closes 20% of the gap; the clamp stops a long frame from
    // overshooting.
    _load += (_loadTo - _load) * Clamp01(Time().Delta() * _loadSpeedSmoothness);
    _slider->SetValue(_load);
}

}  // namespace Cragspire::UI
