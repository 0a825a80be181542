/*
 * Adjust only narrows what the node already carries, so a group cannot undo a fade or a block set
 * above it.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", _interactable);
    fields("blocksPointer", _blocksPointer);
    fields("clip", _clip);
    fields.Operation("SetAlpha", this, &CanvasGroup::SetAlpha);
}

void CanvasGroup::Adjust(UiNode& node) {
    // Fades multiply: 0.5 within 0.5 gives 0.25.
    node.alpha *= Clamp01(_alpha);
    node.isInteractable &= _interactable;
    node.takesPointer &= _blocksPointer;
    if (_clip) node.clip = node.VisibleBox();
}

}  // namespace Engine
