#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/box.h"

// What tools and tests ask of the screen's interface. Like input events, it counts pixels from the top left corner.
namespace Engine {

class SceneObject;
struct View;

/// A visible control or label.
struct UiItem {
    SceneObject* object = nullptr;
    std::string path;
    std::string text;  ///< A control's is that of its first label.
    Box box;
    /// The painted panel that it reads on: its own box, or its parent's when the parent paints and it does not.
    Box backdrop;
    bool isButton = false;  ///< True for anything that takes presses.
    bool isInteractable = false;
    bool overflows = false;  ///< A label that does not fit its rect, or anything that reaches off the screen.
    float textHeight = 0;    ///< A label's font size as drawn, after it shrank to fit, in pixels; 0 for a control.
    bool isInWorld = false;  ///< On a world canvas: its box is the one around its picture on the screen.
    bool isOnBoard = false;  ///< On a world canvas that keeps its place in the scenery, not one that faces the camera.
};

std::vector<UiItem> InspectUi();
/// The labels in the world, as they were last placed: those that float over things, on the canvases that face the
/// camera, and those on the boards of the scenery that face it.
std::vector<UiItem> InspectWorldLabels(const View& view);

/// Where a tap reaches the object; nothing if it is hidden or covered.
std::optional<Vec2> TapPoint(SceneObject& object);

}  // namespace Engine
