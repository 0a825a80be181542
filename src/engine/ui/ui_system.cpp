/*
 * Turns the frame's pointer events into calls on interface elements. A press finds the topmost
 * element under it and remembers the nearest press and drag handlers among it and its ancestors;
 * later events with the same id go to those, wherever the pointer is by then. Hovering and the
 * wheel are dealt with after the events, for the mouse alone. Handlers are held through Refs
 * between events, and a touch is in the list only from its down to its release.
 */
#include "engine/ui/ui_system.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_node.h"

namespace Engine {
namespace {

/// The share of the screen's height that a finger may slip on a button before the list under it takes over.
constexpr float DragThreshold = 0.015F;
constexpr size_t ExpectedTouches = 10;

template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsActiveAndEnabled() && CastComponent<Handler>(component.get());
    });
}

// The object itself comes first, then its ancestors, so a press on a picture inside a button
// reaches the button.
template <class Handler>
SceneObject* HandlerFrom(SceneObject* object) {
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    return object;
}

// All also reaches components that are disabled by now, so one switched off in the middle of a
// press still hears that it ended.
enum class Reach { Enabled, All };

// Only the method settles the argument's type; type_identity_t keeps the passed value from being
// deduced as a conflicting one.
template <class Handler, class Argument>
void Notify(SceneObject* object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument,
            Reach reach = Reach::Enabled) {
    if (!object) return;
    object->ForEach<Component>([&](Component& component) {
        auto* handler = CastComponent<Handler>(&component);
        if (!handler || (reach == Reach::Enabled && !component.IsActiveAndEnabled())) return;
        component.Guarded([&] { (handler->*method)(argument); });
    });
}

bool StopsPointer(const UiNode& node, Vec2 point) {
    // A transform with a determinant of zero, such as an element scaled to nothing, cannot be
    // inverted, so it is ruled out before Unmap.
    if (!node.takesPointer || !node.clip.Contains(point) || node.toCanvas.Determinant() == 0) return false;
    if (!node.box.Contains(node.toCanvas.Unmap(point))) return false;
    bool stops = Handles<IPressHandler>(*node.object) || Handles<IDragHandler>(*node.object);
    ForEachUiComponent(*node.object, [&](const UiComponent& component) { stops |= component.BlocksPointer(); });
    return stops;
}

}  // namespace

UiSystem::UiSystem(World& world) : _input(world.Shared<InputState>()) {
    _touches.reserve(ExpectedTouches);
    world.Hooks.OnPointers.Subscribe(this, &UiSystem::RoutePointers);
}

void UiSystem::Add(Canvas& canvas) {
    // Among equal sort orders the canvas added last goes to the end, hence in front.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

SceneObject* UiSystem::HitTest(Vec2 pixel) const {
    SceneObject* hit = nullptr;
    // The list runs from back to front, so it is searched from its end and the first canvas with a
    // hit wins.
    for (auto canvas = _canvases.rbegin(); !hit && canvas != _canvases.rend(); ++canvas) {
        if ((*canvas)->IsInWorld()) continue;
        const UiNode root = UiNode::Of((*canvas)->Object());
        const Vec2 point = root.CanvasToScreen().Unmap(pixel);
        // Nodes come in painting order and each hit replaces the one before, which leaves the
        // element painted last.
        root.Walk([&](const UiNode& node) {
            if (StopsPointer(node, point)) hit = node.object;
        });
    }
    return hit;
}

void UiSystem::PlaySound(const SoundClip& clip) {
    if (!clip) return;
    if (OnSound.HasSubscribers()) return OnSound.Raise(clip);
    if (!_speaker) {
        SceneObject& object = World::Current().CreateObject("UiSounds");
        object.KeepAcrossScenes();
        _speaker = object.Add<AudioSource>();
    }
    _speaker->PlayOneShot(clip);
}

void UiSystem::RoutePointers() {
    for (const PointerEvent& event : _input.PointerEvents()) Route(event);

    const auto isMouse = [](const PointerEvent& event) { return event.id == PointerEvent::Mouse; };
    if (_input.IsCursorLocked()) return Hover(nullptr);
    // Searching the canvases takes a full layout, so without a mouse event or a turn of the wheel
    // the hover stays as it was.
    if (_input.Wheel() == 0 && std::ranges::none_of(_input.PointerEvents(), isMouse)) return;
    SceneObject* underMouse = HitTest(FromBottom(_input.MousePosition()));
    Hover(HandlerFrom<IPressHandler>(underMouse));
    if (_input.Wheel() != 0) Notify(HandlerFrom<IWheelHandler>(underMouse), &IWheelHandler::OnWheel, _input.Wheel());
}

void UiSystem::Route(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    const Vec2 pixel = FromBottom(event.position);
    if (event.phase == Phase::Down) return Press(event.id, pixel);
    // An up also moves the touch first, so the release is judged at its final position. A cancel
    // leaves the position alone and can't click.
    if (Touch* touch = FindTouch(event.id); touch && event.phase != Phase::Cancel) Move(*touch, pixel);
    if (event.phase != Phase::Move) Release(event.id, event.phase == Phase::Up);
}

void UiSystem::Press(int id, Vec2 pixel) {
    // A second down with an id still in the list ends the earlier touch without a click, which
    // keeps one touch per id.
    Release(id, false);
    SceneObject* hit = HitTest(pixel);
    // The hit is dropped only after the search, so a control that is not interactable still
    // shields what lies beneath it.
    if (hit && !UiNode::Of(*hit).isInteractable) hit = nullptr;
    const Touch touch{{id, pixel, Vec2(0), pixel}, HandlerFrom<IPressHandler>(hit), HandlerFrom<IDragHandler>(hit)};
    _touches.push_back(touch);
    // A press on nothing clears the selection. It is set before the handler is told, so a handler
    // that selects something else has the last word.
    _selected = touch.pressed;
    Notify(touch.pressed.Get(), &IPressHandler::OnPointerDown, touch.pointer);
}

void UiSystem::Move(Touch& touch, Vec2 pixel) {
    Pointer& pointer = touch.pointer;
    if (pixel == pointer.position) return;
    pointer.delta = pixel - std::exchange(pointer.position, pixel);
    if (!touch.dragged) return;

    if (!touch.isDragging) {
        if (touch.pressed && touch.pressed != touch.dragged) {
            // On a screen 1080 pixels high the finger may slip 16.2 pixels. Without a separate
            // pressed element, dragging starts at the first movement.
            if (Length(pixel - pointer.pressPosition) < DragThreshold * _input.GetScreen().Size().y) return;
            // Emptying `pressed` hands the touch to the drag: the later release finds no button to
            // click or to let go a second time.
            Notify(std::exchange(touch.pressed, nullptr).Get(), &IPressHandler::OnPointerUp, pointer, Reach::All);
        }
        touch.isDragging = true;
        Notify(touch.dragged.Get(), &IDragHandler::OnBeginDrag, pointer);
    }
    Notify(touch.dragged.Get(), &IDragHandler::OnDrag, pointer);
}

void UiSystem::Release(int id, bool mayClick) {
    const Touch* found = FindTouch(id);
    if (!found) return;
    // The copy outlives the erase, and handlers run when the touch is already off the list.
    const Touch touch = *found;
    _touches.erase(_touches.begin() + (found - _touches.data()));

    // The click is decided before OnPointerUp, whose handler might move or hide the element and
    // change what the search finds.
    const bool isClick =
        mayClick && touch.pressed && touch.pressed == HandlerFrom<IPressHandler>(HitTest(touch.pointer.position));
    Notify(touch.pressed.Get(), &IPressHandler::OnPointerUp, touch.pointer, Reach::All);
    if (isClick) Notify(touch.pressed.Get(), &IPressHandler::OnPointerClick, touch.pointer);
    if (touch.isDragging) Notify(touch.dragged.Get(), &IDragHandler::OnEndDrag, touch.pointer, Reach::All);
}

void UiSystem::Hover(SceneObject* target) {
    if (_hovered == target) return;
    // The new target is stored before the old one is told that it is left.
    Notify(std::exchange(_hovered, target).Get(), &IPressHandler::OnHover, false, Reach::All);
    Notify(target, &IPressHandler::OnHover, true);
}

UiSystem::Touch* UiSystem::FindTouch(int id) {
    const auto found = std::ranges::find(_touches, id, [](const Touch& touch) { return touch.pointer.id; });
    return found != _touches.end() ? &*found : nullptr;
}

Vec2 UiSystem::FromBottom(Vec2 position) const {
    // Events count down from the top: on a screen 1080 high, 80 becomes 1000.
    return {position.x, _input.GetScreen().Size().y - position.y};
}

}  // namespace Engine
