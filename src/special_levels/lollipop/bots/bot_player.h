#pragma once

#include "special_levels/lollipop/table_player.h"

namespace Cragspire::BotSystem {

/// A bot's side of a duel.
class BotPlayer final : public Levels::VenomLolipop::TablePlayer {
public:
    void Describe(Fields& fields) override;

    bool IsHuman() const override { return false; }
    /// Its streak is gone at once.
    Task<> Kill() override;

private:
    SoundClip _deathClip;
};

}  // namespace Cragspire::BotSystem
