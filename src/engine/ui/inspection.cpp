#include "engine/ui/inspection.h"

#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

Vec2 FromTop(Vec2 pixel) {
    return {pixel.x, Shared<InputState>().GetScreen().Size().y - pixel.y};
}

bool IsShown(const UiNode& node) {
    return node.alpha > 0 && !node.VisibleBox().IsEmpty();
}

/// What a scroll view cuts off is meant to be; what the screen cuts off is not.
bool ReachesOffScreen(const UiNode& node, const Box& screen) {
    const Box box = (node.toCanvas * node.box).Grown(-1);
    return node.clip.Size() == screen.Size() && !(screen.Contains(box.min) && screen.Contains(box.max));
}

std::optional<UiItem> ItemOf(const UiNode& node, const Box& screen) {
    SceneObject& object = *node.object;
    const bool isControl = object.Find<IPressHandler>() != nullptr;
    Text* label = object.Find<Text>();
    if (label && (!label->IsEnabled() || label->GetText().empty())) label = nullptr;
    if (!isControl && !label) return std::nullopt;
    const bool isOffScreen = ReachesOffScreen(node, screen);
    if (node.alpha <= 0 || (!IsShown(node) && !isOffScreen)) return std::nullopt;

    const Text* caption = label ? label : object.FindInChildren<Text>();
    const Control* control = object.Find<Control>();
    const Box pixels = node.CanvasToScreen() * (node.toCanvas * node.box);
    const TextBlock* block = label ? &label->BlockIn(node.box.Size()) : nullptr;
    const float pixelsPerUnit = node.box.Size().y > 0 ? pixels.Size().y / node.box.Size().y : 0;
    return UiItem{
        .object = &object,
        .path = object.Path(),
        .text = caption ? caption->GetText() : "",
        .box = Box::Around(FromTop(pixels.Center()), pixels.Size()),
        .isButton = isControl,
        .isInteractable =
            isControl && node.isInteractable && (!control || (control->IsEnabled() && control->IsInteractable())),
        .overflows = isOffScreen || (block && block->Overflows()),
        .textHeight = block ? block->FontSize() * pixelsPerUnit : 0,
    };
}

}  // namespace

std::vector<UiItem> InspectUi() {
    std::vector<UiItem> items;
    for (const Canvas* canvas : Shared<UiSystem>().Canvases()) {
        if (canvas->IsInWorld()) continue;
        const UiNode root = UiNode::Of(canvas->Object());
        root.Walk([&](const UiNode& node) {
            if (std::optional<UiItem> item = ItemOf(node, root.box)) items.push_back(std::move(*item));
        });
    }
    return items;
}

std::optional<Vec2> TapPoint(SceneObject& object) {
    const UiNode node = UiNode::Of(object);
    if (!object.IsActiveInHierarchy() || node.VisibleBox().IsEmpty()) return std::nullopt;
    const Vec2 pixel = node.CanvasToScreen() * node.VisibleBox().Center();
    const SceneObject* hit = Shared<UiSystem>().HitTest(pixel);
    // A label stops no pointer itself: the tap goes to the button that it lies on.
    if (!hit || !(hit->IsBelow(object) || object.IsBelow(*hit))) return std::nullopt;
    return FromTop(pixel);
}

}  // namespace Engine
