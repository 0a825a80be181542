/*
 * Animates the floor in two independent tracks that Step advances: a blink on the materials that
 * tiles share, and a fall or rise of the tiles in _moving. Begin a movement first and Add its
 * tiles afterwards, since both Begin methods finish the old movement and empty the list. Settle
 * ends a movement, whether its time runs out or Finish cuts it short.
 */
#include "special_levels/colour/field_motion.h"

#include "engine/animation/ease.h"
#include "special_levels/colour/change_color_map_controller.h"

namespace Cragspire::Levels::ChangeColor {
namespace {

constexpr float BlinkStart = 1.5F;     ///< Blinks a second when the warning comes.
constexpr float BlinkGrowth = 2.0F;    ///< Blinks a second more for each second of warning.
constexpr float BlinkTop = 5.5F;       ///< Blinks a second at most; faster reads as a flicker.
constexpr float BlinkStrength = 0.5F;  ///< How far towards white a blink goes.

Color Brightened(Color color, float amount) {
    const Color white = Colors::White.WithAlpha(color.a);
    return color + (white - color) * amount;
}

}  // namespace

void FieldMotion::Warn(std::vector<FieldSetting>& fields, Color kept) {
    StopBlinking();
    _blinking = &fields;
    _kept = kept;
    _warningTime = 0;
    _blinkPhase = 0;
}

void FieldMotion::BeginFall() {
    // Must come before the new phase is set, because Settle picks the tiles' end state by the old
    // one.
    Finish();
    _phase = Phase::Falling;
}

void FieldMotion::BeginRise() {
    Finish();
    _phase = Phase::Rising;
}

void FieldMotion::Finish() {
    StopBlinking();
    Settle();
}

void FieldMotion::Step(float seconds) {
    if (_blinking) {
        _warningTime += seconds;
        // The phase is summed step by step; the current rate times the whole elapsed time would
        // make the blink jump as the rate grows. The rate is 3.5 after one second and meets the
        // cap of 5.5 after two.
        _blinkPhase += seconds * std::min(BlinkStart + BlinkGrowth * _warningTime, BlinkTop);
        Blink();
    }
    if (_phase == Phase::Still) return;
    _time += seconds;
    const float length = _phase == Phase::Falling ? FallSeconds : RiseSeconds;
    if (_time < length) return Show(_time / length);
    Settle();
}

void FieldMotion::Blink() {
    // Runs 0, 1, 0 over one blink. A phase of 0.5 gives 1, which is half way to white.
    const float pulse = 0.5F - 0.5F * std::cos(2 * Pi * _blinkPhase);
    for (FieldSetting& setting : *_blinking) {
        if (setting.Material && !ChangeColorMapController::IsSameColor(setting.Color, _kept))
            setting.Material->SetColor(Brightened(setting.Color, BlinkStrength * pulse));
    }
}

void FieldMotion::StopBlinking() {
    if (!_blinking) return;
    for (FieldSetting& setting : *_blinking) {
        if (setting.Material) setting.Material->SetColor(setting.Color);
    }
    _blinking = nullptr;
}

void FieldMotion::Show(float progress) {
    for (const Ref<FieldPiece>& piece : _moving) {
        if (!piece) continue;
        if (_phase == Phase::Falling)
            piece->ShowFall(Eased(Ease::OutQuad, progress));
        else
            piece->ShowRise(Eased(Ease::OutBack, progress));
    }
}

void FieldMotion::Settle() {
    for (const Ref<FieldPiece>& piece : _moving) {
        if (!piece) continue;
        if (_phase == Phase::Falling)
            piece->EndFall();
        else
            piece->ShowRest();
    }
    _moving.clear();
    _phase = Phase::Still;
    _time = 0;
}

}  // namespace Cragspire::Levels::ChangeColor
