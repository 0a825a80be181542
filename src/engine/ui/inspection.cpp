/*
 * Lists visible controls and labels with their boxes in pixels, and finds where a tap reaches an
 * object. InspectUi walks the screen canvases through ItemOf and InspectWorldLabels the world
 * canvases through WorldItemOf, so no canvas is in both lists. Screen canvases map to pixels
 * counted from the bottom, so their results pass through FromTop; ProjectedBox already counts from
 * the top.
 */
#include "engine/ui/inspection.h"

#include "engine/input/input_state.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/projection.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

Vec2 FromTop(Vec2 pixel) {
    // On a screen 1080 pixels high, 100 from the bottom becomes 980 from the top.
    return {pixel.x, Shared<InputState>().GetScreen().Size().y - pixel.y};
}

bool IsShown(const UiNode& node) {
    return node.alpha > 0 && !node.VisibleBox().IsEmpty();
}

/// What a scroll view cuts off is meant to be; what the screen cuts off is not.
bool ReachesOffScreen(const UiNode& node, const Box& screen) {
    // Shrinking by 1 forgives a box that sticks out by up to one canvas unit.
    const Box box = (node.toCanvas * node.box).Grown(-1);
    // A clip as large as the screen is taken to mean that nothing smaller cuts the node off.
    return node.clip.Size() == screen.Size() && !(screen.Contains(box.min) && screen.Contains(box.max));
}

bool PaintsPanel(const SceneObject& object) {
    const Image* image = object.Find<Image>();
    // An image with a clear colour still counts while it has a sprite.
    return image && image->IsEnabled() && (image->GetColor().a > 0 || image->GetSprite());
}

/// The parent whose paint a label or control reads on, if it has one on the same canvas and paints none itself.
SceneObject* PaintedParent(const SceneObject& object) {
    SceneObject* parent = object.Parent();
    // Only the direct parent is asked; a panel further up does not become the backdrop.
    if (!parent || object.Find<Canvas>() || PaintsPanel(object) || !PaintsPanel(*parent)) return nullptr;
    return parent;
}

std::optional<UiItem> ItemOf(const UiNode& node, const Box& screen) {
    SceneObject& object = *node.object;
    const bool isControl = object.Find<IPressHandler>() != nullptr;
    Text* label = object.Find<Text>();
    if (label && (!label->IsEnabled() || label->GetText().empty())) label = nullptr;
    if (!isControl && !label) return std::nullopt;
    const bool isOffScreen = ReachesOffScreen(node, screen);
    // An object wholly off the screen is still listed, so that its overflow is reported; one
    // hidden by a smaller clip is dropped.
    if (node.alpha <= 0 || (!IsShown(node) && !isOffScreen)) return std::nullopt;

    const Text* caption = label ? label : object.FindInChildren<Text>();
    const Control* control = object.Find<Control>();
    const Box pixels = node.CanvasToScreen() * (node.toCanvas * node.box);
    const TextBlock* block = label ? &label->BlockIn(node.box.Size()) : nullptr;
    // A rect 50 units high that covers 75 pixels gives 1.5, so text of size 20 is reported as 30.
    // A rect without height gives 0 instead of a division by zero.
    const float pixelsPerUnit = node.box.Size().y > 0 ? pixels.Size().y / node.box.Size().y : 0;
    // Only the centre is flipped; flipping both corners would put min above max.
    const Box box = Box::Around(FromTop(pixels.Center()), pixels.Size());
    Box backdrop = box;
    if (SceneObject* parent = PaintedParent(object)) {
        const UiNode panel = UiNode::Of(*parent);
        const Box panelPixels = panel.CanvasToScreen() * (panel.toCanvas * panel.box);
        backdrop = Box::Around(FromTop(panelPixels.Center()), panelPixels.Size());
    }
    return UiItem{
        .object = &object,
        .path = object.Path(),
        .text = caption ? caption->GetText() : "",
        .box = box,
        .backdrop = backdrop,
        .isButton = isControl,
        .isInteractable =
            isControl && node.isInteractable && (!control || (control->IsEnabled() && control->IsInteractable())),
        .overflows = isOffScreen || (block && block->Overflows()),
        .textHeight = block ? block->FontSize() * pixelsPerUnit : 0,
    };
}

/// A label in the world is as wide as its words: its rect is often a roomy box around a short name.
std::optional<UiItem> WorldItemOf(UiNode node, const Pose& canvas, const View& view, bool isOnBoard) {
    Text* label = node.object->Find<Text>();
    if (!label || !label->IsEnabled() || label->GetText().empty() || node.alpha <= 0) return std::nullopt;
    // The layout needs the full rect, so it comes before the box is narrowed: a word of 60 units
    // in a rect of 300 is laid out in 300 and reported 60 wide.
    const TextBlock& block = label->BlockIn(node.box.Size());
    const float width = std::min(block.Extent().x, node.box.Size().x);
    node.box = Box::Around(node.box.Center(), Vec2(width, node.box.Size().y));
    const Box pixels = ProjectedBox(canvas, node.toCanvas * node.box, view);
    if (pixels.IsEmpty()) return std::nullopt;
    const float depth = view.ToScreen(canvas.position).z;
    // Focal length 800, canvas scale 0.01, node scale 1 and depth 4 make 2 pixels per unit. The
    // depth is that of the canvas's origin, so one factor serves for the whole canvas, even a
    // slanted one.
    const float pixelsPerUnit = view.focalLength * std::abs(canvas.scale.y) * node.toCanvas.Scale() / depth;
    Box backdrop = pixels;
    if (SceneObject* parent = PaintedParent(*node.object)) {
        const UiNode panel = UiNode::Of(*parent);
        backdrop = ProjectedBox(canvas, panel.toCanvas * panel.box, view);
    }
    return UiItem{
        .object = node.object,
        .path = node.object->Path(),
        .text = label->GetText(),
        .box = pixels,
        .backdrop = backdrop,
        .overflows = block.Overflows(),
        .textHeight = block.FontSize() * pixelsPerUnit,
        .isInWorld = true,
        .isOnBoard = isOnBoard,
    };
}

}  // namespace

std::vector<UiItem> InspectWorldLabels(const View& view) {
    std::vector<UiItem> items;
    for (const Canvas* canvas : Shared<UiSystem>().Canvases()) {
        if (!canvas->IsInWorld() || !canvas->IsReadFrom(view.position) || !view.Shows(canvas->Object().Layer()))
            continue;
        const Pose pose = canvas->WorldPose(view.rotation);
        const float depth = view.ToScreen(pose.position).z;
        // The same test that FloatingLabel applies; WorldItemOf later divides by this depth.
        if (!canvas->IsDrawnAt(depth, Distance(pose.position, view.position))) continue;
        UiNode::Of(canvas->Object()).Walk([&](const UiNode& node) {
            if (std::optional<UiItem> item = WorldItemOf(node, pose, view, !canvas->IsBillboard()))
                items.push_back(std::move(*item));
        });
    }
    return items;
}

std::vector<UiItem> InspectUi() {
    std::vector<UiItem> items;
    for (const Canvas* canvas : Shared<UiSystem>().Canvases()) {
        if (canvas->IsInWorld()) continue;
        const UiNode root = UiNode::Of(canvas->Object());
        root.Walk([&](const UiNode& node) {
            // The root's box stands for the screen in canvas units, the same space as the clips
            // and boxes it is compared with.
            if (std::optional<UiItem> item = ItemOf(node, root.box)) items.push_back(std::move(*item));
        });
    }
    return items;
}

std::optional<Vec2> TapPoint(SceneObject& object) {
    const UiNode node = UiNode::Of(object);
    if (!object.IsActiveInHierarchy() || node.VisibleBox().IsEmpty()) return std::nullopt;
    // The middle of the visible part, not of the whole rect, so an object half scrolled away is
    // tapped where it shows.
    const Vec2 pixel = node.CanvasToScreen() * node.VisibleBox().Center();
    const SceneObject* hit = Shared<UiSystem>().HitTest(pixel);
    // A label stops no pointer itself: the tap goes to the button that it lies on.
    if (!hit || !(hit->IsBelow(object) || object.IsBelow(*hit))) return std::nullopt;
    // HitTest took the pixel counted from the bottom; only the answer is flipped.
    return FromTop(pixel);
}

}  // namespace Engine
