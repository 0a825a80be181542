/*
 * Small components for levels: a frame rate setting, a show and hide relay, a bonus zone marker, a
 * cleaner of climbing holds and a ball reset. They share no state; each is driven by a content
 * operation, an event or a trigger.
 */
#include "levels/tools/level_tools.h"

#include "core/window_tools/window_openers.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"

namespace Cragspire {
namespace {

bool IsClimbingHold(const Collider& collider) {
    // Compares without regard to case, so a trigger named "Left_ClimbUp" matches. The name's
    // letter is taken as unsigned because `std::tolower` is undefined for negative values.
    const auto sameLetter = [](unsigned char inName, char wanted) { return std::tolower(inName) == wanted; };
    return collider.IsTrigger() &&
           !std::ranges::search(collider.Object().Name(), std::string_view("climbup"), sameLetter).empty();
}

}  // namespace

void FrameSetting::Describe(Fields& fields) {
    fields("_frames", _frames);
    // Rejects a bad value while the fields are described, before `OnCreate` hands it to the
    // application.
    fields.Check("_frames", _frames >= 0 && _frames <= 144, "must be from 0 to 144");
}

void FrameSetting::OnCreate() {
    Shared<Application>().targetFrameRate = _frames;
}

void AnimationTag::Describe(Fields& fields) {
    fields("OnHide", OnHide);
    // The event carries "hide", not "show", hence the false here.
    fields.Operation("Show", [this] { OnHide.Raise(false); });
    fields.Operation("Hide", [this] { OnHide.Raise(true); });
}

void LevelCallSetter::Describe(Fields& fields) {
    fields("_pointNumber", _pointNumber);
    fields.Required("_showOn", _showOn);
}

void LevelCallSetter::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    _showOn->OnEnter.Subscribe(this, &LevelCallSetter::OnEnter);
}

void LevelCallSetter::OnEnter() {
    // The point's number may repeat from level to level, so the scene's name is saved with it.
    // `Push` comes last to take in both values.
    _saveLoad->Save(SAVE_KEY, _pointNumber);
    _saveLoad->Save("LevelBonusLevel", World::Current().SceneName());
    _saveLoad->Push();
}

void CleanupClimbup::Describe(Fields& fields) {
    fields.Operation("Clear", [] { Clear(); });
}

void CleanupClimbup::Clear() {
    for (Component* component : World::Current().FindAll<Component>()) {
        SceneObject& object = component->Object();
        // A hold loses its whole object, whatever else is on it. A collider that is no hold falls
        // through to the test of its key.
        if (const auto* collider = dynamic_cast<Collider*>(component); collider && IsClimbingHold(*collider)) {
            Log::Info("Удаляем объект: {}", object.Name());
            object.Destroy();
        } else if (component->Key().starts_with("ClimbupSizeFitter")) {
            Log::Info("Удаляем компонент ClimbupSizeFitter у объекта: {}", object.Name());
            component->Destroy();
        }
    }
}

}  // namespace Cragspire

namespace Cragspire::Levels {

void BallReset::Describe(Fields& fields) {
    fields.Required("_ball", _ball);
    fields.Required("_ballStartPoint", _ballStartPoint);
}

void BallReset::OnTriggerEnter(Collider& other) {
    // Other bodies may enter the trigger too, so the object is compared by identity. The first
    // test covers a ball that has been destroyed.
    if (!_ball || &other.Object() != &_ball->Object()) return;
    // Without this the ball would leave the start point at the speed it came in with.
    _ball->SetVelocity(Vec3(0));
    _ball->Object().SetPosition(_ballStartPoint->Position());
}

}  // namespace Cragspire::Levels
