/*
 * Runs one action from a list, picked evenly or by percentage chance.
 */
#include "core/extensions/random_choice.h"

namespace Cragspire::Extension {

void DoRandom(std::span<const std::function<void()>> actions) {
    if (!actions.empty()) actions[Rng().Index(actions.size())]();
}

void DoRandomWithChance(std::vector<RandomAction> actions) {
    // With chances 30 and 70, a roll of 50 leaves only the second; at 20 both qualify and the
    // shuffle decides.
    const float roll = Rng().Value() * 100;
    Shuffle(actions);
    const auto chosen =
        std::ranges::find_if(actions, [roll](const RandomAction& action) { return action.Chance >= roll; });
    if (chosen != actions.end()) chosen->Action();
}

}  // namespace Cragspire::Extension
