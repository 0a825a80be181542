/*
 * Fades the screen and flashes it by changing the opacity of an image over several frames. Both
 * effects keep hold of their running task, so that a new call ends the old one and two never write
 * to the same image.
 */
#include "levels/hud/screen_effects.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace MOSSGATE::StrideKit {

void Fader::Describe(Fields& fields) {
    fields("speed", speed);
    fields.Operation("FadeOut", [this] { FadeOut(); });
    fields.Operation("FadeIn", [this] { FadeIn(); });
}

void Fader::SetAlpha(float alpha) {
    Object().Get<Image>().SetAlpha(alpha);
}

// A callback may begin the next fade before `Start` has returned, so a handle would be stored too late.
void Fader::Begin(bool isDarkening, std::function<void()> onFinished) {
    _fading.Reset();
    Start(Fade(isDarkening, std::move(onFinished)), _fading);
}

Task<> Fader::Fade(bool isDarkening, std::function<void()> onFinished) {
    const Ref<Image> image = Object().Get<Image>();
    // It starts from the opacity that the image has now, so a fade that cuts off another goes on
    // without a jump. `speed` must be above 0 for the loop to end.
    while (isDarkening ? image->GetColor().a < 1 : image->GetColor().a > 0) {
        SetAlpha(image->GetColor().a + (isDarkening ? speed : -speed) * Time().Delta());
        co_await NextFrame();
    }
    // If the image is already at its goal, this is reached without waiting a frame, and so within
    // `Begin`.
    if (onFinished) onFinished();
}

void Flash::Describe(Fields& fields) {
    fields("duration", duration);
    fields("fadeDuration", fadeDuration);
    fields.Operation("Trigger", [this] { Trigger(); });
}

void Flash::Trigger(float opaqueSeconds, float fadeSeconds) {
    _flash.Cancel();
    _flash = Start(Play(opaqueSeconds, fadeSeconds));
}

Task<> Flash::Play(float opaqueSeconds, float fadeSeconds) {
    const Ref<Image> image = Object().Get<Image>();
    image->SetAlpha(1);
    co_await Delay(opaqueSeconds);
    // With a fade of 0.5 seconds, the opacity after 0.1 is 0.8. A fade of 0 skips the loop, and
    // with it the division.
    for (float elapsed = 0; elapsed < fadeSeconds; elapsed += Time().Delta()) {
        image->SetAlpha(1 - elapsed / fadeSeconds);
        co_await NextFrame();
    }
    // The loop stops before it writes a full zero.
    image->SetAlpha(0);
}

}  // namespace MOSSGATE::StrideKit
