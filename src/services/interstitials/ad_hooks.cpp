/*
 * Ties ads to the level around them: one component requests an interstitial on a click, the other
 * switches cameras off when an ad starts and on when it ends.
 */
#include "services/interstitials/ad_hooks.h"

#include "engine/content/fields.h"
#include "engine/render/cameras/camera.h"
#include "engine/ui/button.h"

namespace Cragspire::Services {

void ShowAdOnClick::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields("_needToCheckAdState", _needToCheckAdState);
    fields("_needToSkipAdditionalCondition", _needToSkipAdditionalCondition);
    fields.Inject(_ad);
}

void ShowAdOnClick::OnEnable() {
    _button->OnClick.Subscribe(WhileEnabled(), [this] {
        // The game state may be null. If the check is wanted, a null state means no ad; if not,
        // the state is never consulted.
        if (!_needToCheckAdState || (_gameState && _gameState->NeedToShowAd()))
            _ad->ShowAd(Ad::AdType::Interstitial, _needToSkipAdditionalCondition);
    });
}

}  // namespace Cragspire::Services

namespace Cragspire::Levels {

void OnAdCameraDisable::Describe(Fields& fields) {
    fields("_objectsToDisable", _objectsToDisable);
}

void OnAdCameraDisable::Construct(Ad::IAd& ad) {
    ad.OnAdStarted.Subscribe(this, [this](bool isStarted) {
        for (const Ref<Camera>& camera : _objectsToDisable) {
            // Entries may be empty, so each is tested.
            if (camera) camera->SetEnabled(!isStarted);
        }
    });
}

}  // namespace Cragspire::Levels
