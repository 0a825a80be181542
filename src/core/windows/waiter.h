#pragma once

#include "core/game.h"

namespace Cragspire {

/// The spinner that shows while a window loads.
class Waiter : public Component {
public:
    void Construct() {
        Object().KeepAcrossScenes();
        ShowWindow(false);
    }

    void ShowWindow(bool isShowing) const { Object().SetActive(isShowing); }
};

}  // namespace Cragspire
