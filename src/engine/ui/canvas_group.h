#pragma once

#include "engine/ui/ui_node.h"

namespace Engine {

/// Fades, clips or deafens an element together with all below it.
class CanvasGroup final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void Adjust(UiNode& node) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// Controls that are not interactable still stop the pointer.
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
    /// When false, pointers reach what lies behind.
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
    bool _clip = false;
};

}  // namespace Engine
