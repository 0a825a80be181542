#pragma once

#include "special_levels/lollipop/bots/table_routes.h"
#include "special_levels/lollipop/table_contracts.h"

namespace Engine {
class BoxCollider;
class Text;
}  // namespace Engine

namespace Cragspire::Levels::VenomLolipop {

/// The duel at one table. Each side poisons a lollipop; then they eat in turn, and whoever eats poison loses.
class TableGameController final : public Component {
public:
    enum class FieldSize { Small, Medium, Large };

    /// With true if the human takes part.
    Event<bool> OnGameStarted;
    /// With true if the human won.
    Event<bool> OnGameEnded;

    void Describe(Fields& fields) override;
    void OnCreate() override { EnableText(false); }

    bool IsGameStarted() const { return _isGameStarted; }
    bool IsSitFree() const { return GetFreePlace() != nullptr; }
    /// Somebody waits for an opponent.
    bool IsOnePlaceFree() const { return _firstChairPlace.IsFree != _secondChairPlace.IsFree; }
    bool IsRealPlayer() const { return _firstChairPlace.HoldsHuman() || _secondChairPlace.HoldsHuman(); }
    const LolipopList& Lolipops() const { return _spawnedLolipops; }

    /// The chair that `player` took, or null. The second sitter starts the duel.
    BotSystem::TableDestination* Sit(ITablePlayer& player);
    BotSystem::TableDestination* GetFreePlace() const;
    /// Both chairs' places, the first chair's first.
    std::array<BotSystem::TableDestination*, 2> Places() const {
        return {_firstChairPlace.Destination.Get(), _secondChairPlace.Destination.Get()};
    }
    /// Frees both chairs.
    void StandUp();

private:
    struct Chair {
        Ref<BotSystem::TableDestination> Destination;
        bool IsFree = true;
        Ref<ITablePlayer> Player;  ///< The last sitter.

        void Describe(Fields& fields);
        bool HoldsHuman() const { return !IsFree && Player && Player->IsHuman(); }
    };

    void CreateField();
    void ClearField();
    Task<> StartGame();
    /// Gives the winner.
    Task<Ref<ITablePlayer>> ExecuteGame();
    /// True if the mover has lost.
    Task<bool> PlayerMove(Ref<ITablePlayer> mover);
    void EnableText(bool isShown) const;

    Template _lolipopTemplate;
    FieldSize _fieldSize = FieldSize::Small;
    Ref<BoxCollider> _fieldCollider;  ///< Only its size counts.
    Ref<SceneObject> _fieldParent;
    Ref<SceneObject> _textParent;
    Ref<Text> _enemyText;                     ///< Whose turn it is.
    Ref<Text> _actionText;                    ///< What they do.
    std::string _enemyStartActionLocaleKey;   ///< Shown while the bot's enemy, the human, moves.
    std::string _playerStartActionLocaleKey;  ///< Shown while the bot moves.
    Chair _firstChairPlace;                   ///< Its sitter moves first.
    Chair _secondChairPlace;
    Ref<VirtualCamera> _virtualCamera;
    Ref<SceneObject> _defaultView;  ///< What the camera watches between moves.

    LolipopList _spawnedLolipops;
    bool _isGameStarted = false;
};

}  // namespace Cragspire::Levels::VenomLolipop
