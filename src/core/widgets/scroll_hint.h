#pragma once

#include "core/game.h"
#include "engine/animation/animator.h"
#include "engine/ui/scroll_view.h"

namespace Cragspire::UI::Scroll {

/// Replays a hint that invites the player to scroll a list, until they do or the list is closed.
/// The hint's clip must not loop: its end starts the pause.
class ScrollTutotial final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { Dismiss(); }

    /// Hides the hint, to show it again after the pause.
    void EndAnimation();
    void OnScrollDragged(float value);

private:
    enum class Phase { Showing, Resting, Dismissed };

    void Enter(Phase phase);
    void Dismiss() { Enter(Phase::Dismissed); }

    Ref<Animator> _tutorAnimator;
    Ref<Engine::ScrollView> _scrollRect;
    float _showPause = 3;  ///< Seconds.

    Phase _phase = Phase::Showing;
    float _timer = 0;
    bool _needToSkip = true;
};

/// Lets a scene event restart the hint's pause.
class ScrollView final : public Component {
public:
    void Describe(Fields& fields) override;
    void ResetTutorial() { _scrollTutotial->EndAnimation(); }

private:
    Ref<ScrollTutotial> _scrollTutotial;
};

}  // namespace Cragspire::UI::Scroll
