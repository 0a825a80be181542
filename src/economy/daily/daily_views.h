#pragma once

#include <map>

#include "core/game.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::UI {

/// Shows whether the calendar has a prize, or how long it is until the next. Its operation "Claim" takes the prize.
class DailyRewardsView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Update(); }
    void Update() override;

private:
    std::vector<Ref<SceneObject>> _whenReady;
    std::vector<Ref<SceneObject>> _whenWaiting;
    Ref<Text> _countdown;
};

/// One day of the calendar.
class DailyRewardTile final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    int _day = 1;
    std::string _titleKey;  ///< Its {0} is the day.
    Ref<Text> _title;
    Ref<Text> _amount;
    Ref<Image> _icon;
    std::map<std::string, Sprite> _unitIcons;
    Ref<SceneObject> _readyMark;
    Ref<SceneObject> _claimedMark;
};

}  // namespace Cragspire::UI
