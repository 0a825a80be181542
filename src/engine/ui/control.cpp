/*
 * Greys a control that is itself switched off; one that only a group has made non-interactable is
 * not greyed here.
 */
#include "engine/ui/control.h"

#include "engine/content/fields.h"

namespace Engine {

void Control::Describe(Fields& fields) {
    fields("interactable", _interactable);
    fields("greyWhenOff", _greyWhenOff);
    fields.Operation("SetInteractable", this, &Control::SetInteractable);
}

void Control::Animate(UiNode& node) const {
    if (!_interactable && _greyWhenOff) node.greyness = 1;
}

}  // namespace Engine
