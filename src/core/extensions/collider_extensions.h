#pragma once

#include "core/game.h"

namespace Cragspire {

// Bots carry the tag "Player" too; only the layer tells them from the human.

inline bool IsPlayer(const Component& collider) {
    return collider.Object().IsOnLayer("Player");
}
inline bool IsBot(const Component& collider) {
    return collider.Object().IsOnLayer("Bot");
}

}  // namespace Cragspire
