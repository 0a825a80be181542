#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/box.h"

// What tools and tests ask of the screen's interface. Like input events, it counts pixels from the top left corner.
namespace Engine {

class SceneObject;

/// A visible control or label.
struct UiItem {
    SceneObject* object = nullptr;
    std::string path;
    std::string text;  ///< A control's is that of its first label.
    Box box;
    bool isButton = false;  ///< True for anything that takes presses.
    bool isInteractable = false;
    bool overflows = false;  ///< A label that does not fit its rect, or anything that reaches off the screen.
    float textHeight = 0;    ///< A label's font size as drawn, after it shrank to fit, in pixels; 0 for a control.
};

std::vector<UiItem> InspectUi();

/// Where a tap reaches the object; nothing if it is hidden or covered.
std::optional<Vec2> TapPoint(SceneObject& object);

}  // namespace Engine
