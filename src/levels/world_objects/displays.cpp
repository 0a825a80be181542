/*
 * Shows and hides things by scaling them. TextSign is driven by trigger messages: each stay
 * decides between Show and Hide, and an exit hides. Glider follows its player's gliding events
 * through SetOpen, which moves scale, trails and sound together. Both keep one tween slot for
 * growing and shrinking alike. MobileRig just switches its direct children.
 */
#include "levels/world_objects/displays.h"

#include "core/extensions/collider_extensions.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/effects/trail.h"
#include "engine/ui/text.h"
#include "levels/world_objects/player_contact.h"

namespace MOSSGATE::StrideKit {

void TextSign::Describe(Fields& fields) {
    fields("text", text);
    fields("key", key);
    fields("viewAngle", viewAngle);
    fields.Required("canvas", canvas);
    fields.Required("uiText", uiText);
    fields("scaleDuration", scaleDuration);
    fields("onShow", onShow);
    fields("onHide", onHide);
}

void TextSign::OnCreate() {
    uiText->SetText(text);
    if (!key.empty()) uiText->SetKey(key);
    // The authored scale must be saved before the canvas is shrunk to nothing, as Show grows back
    // to it. The canvas can then be active without being seen.
    m_initialScale = canvas->LocalScale();
    canvas->SetLocalScale(Vec3(0));
    canvas->SetActive(true);
}

// Bots have the player's tag, and would fold the text away while it is being read.
void TextSign::OnTriggerStay(Collider& other) {
    if (!other.Object().HasTag(GameTags::Player) || Cragspire::IsBot(other)) return;
    if (IsReadableFrom(other.Object().Position())) return Show();
    Hide();
}

void TextSign::OnTriggerExit(Collider& other) {
    if (other.Object().HasTag(GameTags::Player) && !Cragspire::IsBot(other)) Hide();
}

bool TextSign::IsReadableFrom(Vec3 position) const {
    // A reader must be above the lowest point of the sign's collider, within viewAngle of its
    // forward, and the main camera must look against that forward. With forward (0, 0, 1), a
    // player straight ahead is at 0 degrees, and a camera looking along (0, 0, -1) gives a dot of
    // -1, so the text shows. Without a main camera it stays hidden.
    const Vec3 forward = Object().Forward();
    return position.y > Object().Get<Collider>().GetBounds().min.y &&
           Angle(forward, position - Object().Position()) < viewAngle && Camera::Main() &&
           Dot(Camera::Main()->Object().Forward(), forward) < 0;
}

void TextSign::Show() {
    // Trigger stays repeat, so only the change from hidden to shown may go on; otherwise the
    // growth would restart from zero each time.
    if (std::exchange(m_showing, true)) return;
    onShow.Raise();
    canvas->SetLocalScale(Vec3(0));
    m_scale.Play(this, ScaleTo(*canvas, m_initialScale, scaleDuration).With(Ease::Linear));
}

void TextSign::Hide() {
    if (!std::exchange(m_showing, false)) return;
    onHide.Raise();
    m_scale.Play(this, ScaleTo(*canvas, Vec3(0), scaleDuration).With(Ease::Linear));
}

void Glider::Describe(Fields& fields) {
    fields("player", player);
    fields("trails", trails);
    fields("scaleDuration", scaleDuration);
    fields("openAudio", openAudio);
    fields("closeAudio", closeAudio);
}

void Glider::OnStart() {
    if (!player) player = Object().FindInParents<Player>();
    player->playerEvents.OnGlidingStart.Subscribe(this, &Glider::ShowGlider);
    player->playerEvents.OnGlidingStop.Subscribe(this, &Glider::HideGlider);
    // The shut state is set directly rather than through HideGlider, which would play the closing
    // clip at the start.
    SetTrailsEmitting(false);
    Object().SetLocalScale(Vec3(0));
}

void Glider::SetOpen(bool isOpen) {
    // Jumps to the opposite end first, so each tween covers the full range: closing a half-open
    // glider starts again from scale 1.
    Object().SetLocalScale(Vec3(isOpen ? 0 : 1));
    m_scale.Play(this, ScaleTo(Object(), Vec3(isOpen ? 1 : 0), scaleDuration).With(Ease::Linear));
    SetTrailsEmitting(isOpen);
    PlayOn(Object(), isOpen ? openAudio : closeAudio);
}

void Glider::SetTrailsEmitting(bool value) {
    for (const Ref<Trail>& trail : trails) trail->SetEmitting(value);
}

void MobileRig::EnableRig(bool value) const {
    for (size_t i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(value);
}

}  // namespace MOSSGATE::StrideKit
