#pragma once

#include "bots/brain/bot_behaviour.h"
#include "special_levels/lollipop/bots/bot_player.h"
#include "special_levels/lollipop/table_controller.h"

namespace Engine {
class Animator;
class AnimatorController;
}  // namespace Engine

namespace Cragspire::BotSystem {

/// Seats a bot that walks up to a table with a free chair. If no opponent comes, it soon gets up again.
class BotTableDetector final : public Component, public Levels::VenomLolipop::ITableDetector {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    MOSSGATE::StrideKit::Player& GetPlayer() const override { return *_player; }
    Levels::VenomLolipop::ITablePlayer& TablePlayer() const override { return *_botPlayer; }
    void Reset() override;

private:
    using TableController = Levels::VenomLolipop::TableController;

    bool WantsToSitAt(const TableController& table) const;
    void SitAt(TableController& table);
    void SetSeated(bool isSeated);
    Task<> WaitForOpponent();

    Ref<Collider> _collider;
    Ref<Animator> _animator;
    Ref<AnimatorController> _defaultAnimator;
    Ref<AnimatorController> _sitAnimator;
    Ref<MOSSGATE::StrideKit::Player> _player;
    Ref<BotBehaviour> _botBehaviour;
    BotActionDataHolder _commandsHolder;  ///< Its whims while seated.
    Ref<DeadZoneTriggerHandler> _deadZone;
    Ref<BotPlayer> _botPlayer;
    Ref<Bot> _bot;
    Vec2 _timeToWait{5, 10};  ///< Whole seconds; the top is excluded.
    Ref<BotGameTag> _botGameTag;

    Ref<TableController> _lastTableController;
    int _currentTimeToWait = 0;  ///< Seconds, for the seat it has now.
    float _waitIterator = 0;     ///< Seconds waited on it so far, in game time.
    TaskHandle _waiting;
    /// It is leaving a table where nobody came; meanwhile no table seats it.
    bool _isWaitingForReset = false;
};

}  // namespace Cragspire::BotSystem
