#pragma once

#include "core/game.h"

namespace Hurdleland::Tools {

/// Shows and hides a panel through the animator on its object.
class UIAnimator final : public Component {
public:
    Event<> OnShow;
    Event<> OnHide;

    void Describe(Fields& fields) override;
    /// After the animator.
    int ExecutionOrder() const override { return 1001; }
    void OnCreate() override;

    void Show();
    void Hide();
    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    bool hiddenOnCreate = false;
    std::string showTrigger = "Show";
    std::string hideTrigger = "Hide";
};

}  // namespace Hurdleland::Tools
