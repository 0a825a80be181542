#pragma once

// The local ads, which show off things from the game's own shop.

#include "core/game.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Cragspire::Services {

/// What there is to advertise.
class HousePitches : public DataAsset {
public:
    struct Pitch {
        Sprite icon;
        Color color;
        std::string titleKey;
        std::string lineKey;
        std::string itemId;  ///< With the player's consent, an item that they own is not advertised.

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    /// Each in turn.
    const Pitch& Next();

private:
    std::vector<Pitch> _pitches;
    size_t _turn = 0;
};

/// Shows the next pitch each time it is enabled.
class HousePitchView : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<HousePitches> _pitches;
    Ref<Image> _icon;
    Ref<Image> _backdrop;
    Ref<Text> _title;
    Ref<Text> _line;
};

/// A full-screen ad. The game stands still behind it, as it does behind one that takes over a phone.
class HouseAdCard : public Component {
public:
    void Describe(Fields& fields) override;

    /// True when it was watched to its end, false when it was closed early.
    Task<bool> Play(bool isRewarded);

private:
    float _rewardedLength = 5;  ///< Seconds.
    float _plainLength = 3;     ///< Seconds.
    Ref<Image> _progress;
    Ref<Text> _countdown;
    bool _isClosed = false;
};

}  // namespace Cragspire::Services
