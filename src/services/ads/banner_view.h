#pragma once

#include "core/contracts/ad.h"

namespace Cragspire::Ad {

/// Keeps the bottom banner on while its scene lasts, unless the level switches it off.
class BannerView : public Component {
public:
    void Construct(IAd* ad) {
        _ad = ad;
        Enable(true);
    }
    void OnDestroy() override { Enable(false); }

    void Enable(bool isEnabled) const {
        if (_ad) _ad->SetBanner(isEnabled);
    }

private:
    IAd* _ad = nullptr;
};

}  // namespace Cragspire::Ad
