#pragma once

#include "core/contracts/ad.h"
#include "core/contracts/game_state.h"
#include "core/game.h"

namespace Cragspire::Services {

/// Passes a level's requests for an interstitial on, at most one in each period.
class ShowAdOnRequest final : public Component {
public:
    /// An interstitial that was asked for here has ended.
    Event<> OnComplete;

    void Describe(Fields& fields) override;
    void Construct(Levels::IGameState& gameState);
    void Update() override;

    /// Handles the request, and tells whether the period has run out after that: only a period of 0 ever has.
    bool CheckAndShow(Levels::AdParameters parameters);

private:
    void OnRequest(Levels::AdParameters parameters);

    float _timeToShow = 60;     ///< Seconds of game time.
    bool _ignoreState = false;  ///< Requests come through `CheckAndShow` alone.
    float _iterator = 0;        ///< Seconds of the period that have passed.
    Ad::IAd* _ad = nullptr;
};

}  // namespace Cragspire::Services
