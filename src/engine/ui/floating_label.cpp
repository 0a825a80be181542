/*
 * Slides a label on the screen into a gap that the ScreenRoom finds. Place measures from the
 * label's home, eases the shown slide towards the wanted one, claims the box it ends up in and
 * then moves the object.
 */
#include "engine/ui/floating_label.h"

#include "engine/content/fields.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/projection.h"
#include "engine/ui/screen_room.h"
#include "engine/ui/ui_node.h"

namespace Engine {
namespace {

constexpr float SlideRate = 10;   ///< The share of the way that a label slides in a second, nearly.
constexpr float LongGap = 0.25F;  ///< Seconds between pictures after which a label jumps to its place.

}  // namespace

void FloatingLabel::Describe(Fields& fields) {
    fields("reach", _reach);
    fields.Check("reach", _reach >= 0, "must not be negative");
}

void FloatingLabel::OnCreate() {
    // Read once, before a slide moves the object; later its local position includes the slide.
    _home = Object().LocalPosition();
    _canvas = Object().Get<Canvas>();
}

void FloatingLabel::OnEnable() {
    Shared<ScreenRoom>().Add(*this);
}

void FloatingLabel::OnDisable() {
    Shared<ScreenRoom>().Remove(*this);
    Object().SetLocalPosition(_home);
    _wanted = _shown = Vec2(0);
}

Vec3 FloatingLabel::Home() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->WorldPose().TransformPoint(_home) : _home;
}

float FloatingLabel::Depth(const View& view) const {
    return view.ToScreen(Home()).z;
}

Box FloatingLabel::ScreenBox(const View& view) const {
    Pose pose = _canvas->WorldPose(view.rotation);
    // The canvas's own position still carries the last slide, which must not feed into the next
    // search.
    pose.position = Home();
    const float depth = view.ToScreen(pose.position).z;
    if (!_canvas->IsDrawnAt(depth, Distance(pose.position, view.position))) return {};
    return ProjectedBox(pose, UiNode::Of(Object()).box, view);
}

void FloatingLabel::Place(ScreenRoom& room, const View& view, float seconds) {
    const Box box = ScreenBox(view);
    if (box.IsEmpty()) {
        _wanted = _shown = Vec2(0);
    } else {
        _wanted = room.ClearingShift(box, box.Size() * _reach, _wanted).value_or(Vec2(0));
        // At 60 pictures a second this covers about 15 percent of the remaining way each time; the
        // exponential keeps the pace equal at other rates.
        _shown = seconds > LongGap ? _wanted : glm::mix(_shown, _wanted, 1 - std::exp(-SlideRate * seconds));
        room.Take(box.Moved(_shown));
    }
    ShowShifted(view, Depth(view));
}

void FloatingLabel::ShowShifted(const View& view, float depth) const {
    // At depth 8 and focal length 800, 50 pixels are 0.5 metres. Screen y counts downwards, hence
    // the minus before Up.
    const Vec2 metres = _shown * depth / view.focalLength;
    Object().SetPosition(Home() + view.Right() * metres.x - view.Up() * metres.y);
}

}  // namespace Engine
