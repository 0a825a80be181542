#pragma once

#include <functional>

#include "core/extensions/singleton.h"

namespace Engine {
class Image;
}

namespace MOSSGATE::StrideKit {

/// Darkens the screen and clears it again, through the image on its object. A new fade ends the running one, whose
/// callback is then never called.
class Fader : public Hurdleland::Tools::Singleton<Fader> {
public:
    float speed = 1;  ///< Opacity a second.

    void Describe(Fields& fields) override;

    void FadeOut(std::function<void()> onFinished = {}) { Begin(true, std::move(onFinished)); }
    void FadeIn(std::function<void()> onFinished = {}) { Begin(false, std::move(onFinished)); }
    virtual void SetAlpha(float alpha);

private:
    void Begin(bool isDarkening, std::function<void()> onFinished);
    Task<> Fade(bool isDarkening, std::function<void()> onFinished);

    Lifetime _fading;
};

/// Shows the image on its object for a moment, and fades it.
class Flash final : public Hurdleland::Tools::Singleton<Flash> {
public:
    float duration = 0.1F;      ///< Seconds for which it is opaque.
    float fadeDuration = 0.5F;  ///< Seconds.

    void Describe(Fields& fields) override;

    void Trigger() { Trigger(duration, fadeDuration); }
    void Trigger(float opaqueSeconds, float fadeSeconds);

private:
    Task<> Play(float opaqueSeconds, float fadeSeconds);

    TaskHandle _flash;
};

}  // namespace MOSSGATE::StrideKit
