/*
 * Measures a name tag and applies the place, size and opacity that the shared layout picks for it.
 * Enabling enters the tag in the layout; disabling takes it out and restores the pose found at
 * creation. Every move starts from that pose, so lifts and scales never add up.
 */
#include "bots/looks/name_tag.h"

#include "bots/looks/name_tag_layout.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace Cragspire::BotSystem {

void NameTag::Describe(Fields& fields) {
    fields("_badge", _badge);
    fields.Check("_badge", _badge >= 0, "must not be negative");
}

void NameTag::OnCreate() {
    _home = Object().LocalPose();
    _canvas = Object().Get<Canvas>();
    // Read once, before `Show` changes the scale, so that `Extent` keeps measuring the tag at its
    // own size.
    _metresPerUnit = _canvas->WorldPose(Quat()).scale.y;
    _text = Object().Get<Text>();
    _rect = Object().Get<Rect>();
    _group = Object().Get<CanvasGroup>();
}

void NameTag::OnEnable() {
    isFresh = true;
    Shared<NameTagLayout>().Add(*this);
}

void NameTag::OnDisable() {
    Shared<NameTagLayout>().Remove(*this);
    Object().SetLocalPose(_home);
}

Vec3 NameTag::Home() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->WorldPose().TransformPoint(_home.position) : _home.position;
}

NameTag::Reach NameTag::Extent() {
    const Vec2 area = _rect->Size();
    // The width is that of the text, the height that of the rect plus the badge. A rect 30 units
    // high with a badge of 10 takes 40, and its middle lies 5 higher.
    const float width = _text->BlockIn(area).Extent().x;
    return {.size = Vec2(width, area.y + _badge) * _metresPerUnit,
            .line = area.y * _metresPerUnit,
            .rise = _badge / 2 * _metresPerUnit};
}

float NameTag::NearestDepth() const {
    return _canvas->MinDistance();
}

void NameTag::Show(Vec3 up, float lift, float scale, float alpha) {
    Object().SetPosition(Home() + up * lift);
    Object().SetLocalScale(_home.scale * scale);
    _group->SetAlpha(alpha);
}

}  // namespace Cragspire::BotSystem
