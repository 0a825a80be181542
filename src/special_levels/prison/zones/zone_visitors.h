#pragma once

#include <list>

#include "character/player/player.h"

namespace Cragspire::Levels::Prison {

using MOSSGATE::StrideKit::Player;

/// Raised when that character, the human's or a bot's, dies.
Event<>& DeathOf(Player& character);

/// The characters that a zone has changed, each with what the zone must remember of it. A dead character gets no
/// trigger exit, so a death releases it too.
template <class Memo>
class ZoneVisitors {
public:
    /// `undo` gives a released character back what the zone took.
    explicit ZoneVisitors(std::function<void(Player&, const Memo&)> undo) : _undo(std::move(undo)) {}

    bool Contains(const Player& character) const { return Find(character) != _visitors.end(); }

    /// What subscribes with the result ends with the visit.
    LifeToken Admit(Player& character, Memo memo) {
        Visitor& visitor = _visitors.emplace_back();
        visitor.character = character;
        visitor.memo = std::move(memo);
        DeathOf(character).Subscribe(visitor.stay, [this, &character] { Release(character); });
        return visitor.stay;
    }

    /// Nothing for a stranger.
    void Release(Player& character) {
        const auto visitor = Find(character);
        if (visitor == _visitors.end()) return;
        const Memo memo = visitor->memo;
        _visitors.erase(visitor);
        _undo(character, memo);
    }

private:
    struct Visitor {
        Ref<Player> character;
        Memo memo;
        Lifetime stay;
    };

    auto Find(const Player& character) const {
        return std::ranges::find_if(_visitors,
                                    [&](const Visitor& visitor) { return visitor.character.Get() == &character; });
    }

    std::function<void(Player&, const Memo&)> _undo;
    std::list<Visitor> _visitors;
};

}  // namespace Cragspire::Levels::Prison
