#pragma once

#include "engine/ui/ui_node.h"

// Motions of the picture alone. They run on the unscaled clock, and cost nothing unless the frame is drawn.
namespace Engine {

/// Springs its element into place each time it is enabled.
class PopIn final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Replay(); }
    void Animate(UiNode& node) const override;

    void Replay();

private:
    float _delay = 0;         ///< Seconds.
    float _duration = 0.28F;  ///< Seconds.
    float _fromScale = 0.7F;
    Vec2 _fromOffset{0};
    bool _fade = true;
    double _startedAt = 0;
};

/// Keeps its element moving: a spinner, a pulsing offer, a floating title.
class Wobble final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void Animate(UiNode& node) const override;

private:
    float _spin = 0;    ///< Degrees a second, clockwise.
    float _period = 2;  ///< Seconds for one swing of the three below.
    float _phase = 0;   ///< The share of a swing that it is ahead.
    float _pulse = 0;   ///< The share by which it grows and shrinks.
    float _rock = 0;    ///< Degrees to each side.
    Vec2 _bob{0};       ///< Units to each side.
};

}  // namespace Engine
