#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_node.h"

namespace Engine {

/// Base of the elements that the player works. One that is not interactable turns grey, and still stops the pointer.
class Control : public UiComponent, public IPressHandler {
public:
    void Describe(Fields& fields) override;
    void Animate(UiNode& node) const override;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

private:
    bool _interactable = true;
    bool _greyWhenOff = true;
};

}  // namespace Engine
