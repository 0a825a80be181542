/*
 * Adds to the state an `enemies` count of those whose health is not empty; one with empty health
 * still in the world is left out.
 */
#include "levels/package/enemy/enemy.h"
#include "tools/drive/commands.h"

namespace Drive {

void AddTrailCommands(CommandTable& table) {
    table.AddState([](Session& session, Engine::Json& state) {
        const auto enemies = session.GetWorld().FindAll<MOSSGATE::StrideKit::Enemy>();
        const auto living = std::ranges::count_if(enemies, [](const auto* enemy) { return !enemy->health->isEmpty(); });
        state.Set("enemies", static_cast<int>(living));
    });
}

}  // namespace Drive
