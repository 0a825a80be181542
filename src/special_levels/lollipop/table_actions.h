#pragma once

#include "core/contracts/game_state.h"
#include "special_levels/lollipop/streak_markers.h"
#include "special_levels/lollipop/table_contracts.h"

namespace Cragspire::Levels::VenomLolipop {

/// A move with the key of its label, which each kind of move keeps under a field name of its own.
class NamedAction : public ITableAction {
public:
    const std::string& ActionName() const final { return _actionName; }

protected:
    void DescribeName(Fields& fields, std::string_view field) { fields.Required(field, _actionName); }

private:
    std::string _actionName;
};

/// A move that the human makes by pointing at a lollipop.
class TapAction : public NamedAction {
public:
    void Describe(Fields& fields) override;

protected:
    /// Waits for a press on one of `views`, and sounds it.
    Task<Ref<LolipopView>> WaitForTap(const LolipopList& views) const;

private:
    LolipopView* TappedNow(const LolipopList& views) const;

    LayerMask _layerToCollide;
    SoundClip _selectClip;
    Ref<IGameState> _gameState;
};

/// The human poisons a lollipop, and for a watched ad one more.
class ChooseVenomAction final : public TapAction {
public:
    void Describe(Fields& fields) override;
    Task<bool> Execute(LolipopList& views, ITablePlayer& player, VirtualCamera& camera) override;

private:
    Task<> PoisonOne(const LolipopList& views) const;

    Ref<SecondVenomShow> _secondVenomShow;
};

class EatLolipopAction final : public TapAction {
public:
    void Describe(Fields& fields) override;
    Task<bool> Execute(LolipopList& views, ITablePlayer& player, VirtualCamera& camera) override;

private:
    Vec3 _eatOffset{0, 0.5F, 0};  ///< From the body's middle to the mouth.
    SoundClip _eatClip;
    SoundClip _eatVenomClip;
};

/// A bot poisons any lollipop: in secret against the human, in plain sight against a bot.
class RandomChooseVenomAction final : public NamedAction {
public:
    void Describe(Fields& fields) override;
    Task<bool> Execute(LolipopList& views, ITablePlayer& player, VirtualCamera& camera) override;

private:
    SoundClip _selectClip;
};

/// A bot eats any lollipop. Against the human it remembers which one it poisoned.
class RandomEatAction final : public NamedAction {
public:
    void Describe(Fields& fields) override;
    Task<bool> Execute(LolipopList& views, ITablePlayer& player, VirtualCamera& camera) override;

private:
    Vec2 _waitRange{1, 3};  ///< Seconds of thought.
    SoundClip _clickSound;
    SoundClip _eatSound;
    SoundClip _eatVenomClip;
};

}  // namespace Cragspire::Levels::VenomLolipop
