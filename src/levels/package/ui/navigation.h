#pragma once

#include "core/game.h"
#include "engine/animation/tween.h"

namespace MOSSGATE::StrideKit {

/// Selects the last selected control again when a click beside it has left none.
class UIFocusKeeper final : public Component {
public:
    void Update() override;

private:
    Ref<SceneObject> m_lastSelected;
};

/// Glides the scroll view on its object to one of its items.
class UIHorizontalAutoScroll final : public Component {
public:
    float scrollDuration = 0.25F;  ///< Seconds.
    int currentChild = 0;

    void Describe(Fields& fields) override;
    void Scroll();

private:
    TweenSlot m_scroll;
};

}  // namespace MOSSGATE::StrideKit
