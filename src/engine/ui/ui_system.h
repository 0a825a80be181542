#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/content/asset_id.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace Engine {

class AudioSource;
class Canvas;
class InputState;
class World;

/// Knows the enabled canvases and hands the frame's pointer events to their elements: `Shared<UiSystem>()`.
class UiSystem : public Tracked {
public:
    /// A control's sound, for whoever owns the volume of effects. While nobody listens it is played as it is.
    Event<const SoundClip&> OnSound;

    explicit UiSystem(World& world);

    /// From back to front.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// The topmost element that stops a pointer at that pixel, counted from the bottom left; null for none.
    SceneObject* HitTest(Vec2 pixel) const;
    bool IsPointerOver(Vec2 pixel) const { return HitTest(pixel) != nullptr; }

    /// The control that was pressed last; a text field types while it is selected.
    SceneObject* Selected() const { return _selected.Get(); }
    void Select(SceneObject* object) { _selected = object; }

    void PlaySound(const SoundClip& clip);

private:
    /// A pointer from its down to its up.
    struct Touch {
        Pointer pointer;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    void RoutePointers();
    void Route(const PointerEvent& event);
    void Press(int id, Vec2 pixel);
    void Move(Touch& touch, Vec2 pixel);
    void Release(int id, bool mayClick);
    void Hover(SceneObject* target);
    Touch* FindTouch(int id);
    /// An event's position as a pointer's.
    Vec2 FromBottom(Vec2 position) const;

    InputState& _input;
    std::vector<Canvas*> _canvases;
    std::vector<Touch> _touches;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _hovered;
    Ref<AudioSource> _speaker;
};

}  // namespace Engine
