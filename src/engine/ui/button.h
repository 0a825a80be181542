#pragma once

#include "engine/base/event.h"
#include "engine/content/asset_id.h"
#include "engine/ui/control.h"

namespace Engine {

/// Squashes under the pointer, and on release sounds and raises `OnClick`.
class Button final : public Control {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Animate(UiNode& node) const override;

    /// As if the player had: nothing happens unless it is active and interactable.
    void Click();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& /*pointer*/) override { Click(); }
    void OnHover(bool isOver) override;

private:
    /// 1 when pressed, 0 at rest, below that when it swells.
    float Depth() const;
    void SetState(int presses, bool isHovered);

    SoundClip _sound;
    float _squash = 0.08F;  ///< The share of its height that it loses when pressed.

    int _presses = 0;
    bool _isHovered = false;
    float _depthAtChange = 0;
    double _changedAt = 0;
};

}  // namespace Engine
