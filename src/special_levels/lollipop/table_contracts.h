#pragma once

// What joins a table to those who play at it.

#include "core/game.h"

namespace Engine {
class VirtualCamera;
}
namespace MOSSGATE::StrideKit {
class Player;
}

namespace Cragspire::Levels::VenomLolipop {

class ITablePlayer;
class LolipopView;

/// The lollipops that are still on a table, row by row.
using LolipopList = std::vector<Ref<LolipopView>>;

/// One kind of move.
class ITableAction : public Described {
public:
    /// The key of the text that says what the mover does.
    virtual const std::string& ActionName() const = 0;
    /// True if `player` ate poison. An eaten lollipop is taken off `views`.
    virtual Task<bool> Execute(LolipopList& views, ITablePlayer& player, VirtualCamera& camera) = 0;
};

/// One side of a duel.
class ITablePlayer {
public:
    /// It has won, and leaves its chair.
    Event<> OnPlayerStand;
    Ref<ITablePlayer> Opponent;

    virtual ~ITablePlayer() = default;
    virtual bool IsHuman() const = 0;
    virtual SceneObject& Transform() const = 0;
    /// It has eaten poison. The duel waits for this before it declares the winner.
    virtual Task<> Kill() = 0;
    virtual void Win() = 0;
    /// A duel's first move poisons, and all later ones eat.
    virtual ITableAction& GetNextAction() = 0;
};

/// A character that can sit down at a table.
class ITableDetector {
public:
    virtual ~ITableDetector() = default;
    virtual MOSSGATE::StrideKit::Player& GetPlayer() const = 0;
    virtual ITablePlayer& TablePlayer() const = 0;
    /// Lets the character move freely again.
    virtual void Reset() = 0;
};

}  // namespace Cragspire::Levels::VenomLolipop
