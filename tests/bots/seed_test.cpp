/*
 * Plays a minute of the same level three times and compares where the bots end up: equal seeds
 * must give equal places, with no tolerance, and another seed different ones.
 */
#include "tests/bots/bot_test.h"

namespace Cragspire::BotSystem {
namespace {

TEST_F(BotTest, SlowTheSeedDecidesWhereTheBotsGetTo) {
    const auto play = [&](uint64_t seed) {
        Quit();
        options.seed = seed;
        Boot();
        Enter("lvl1");
        Run(60);
        std::vector<Vec3> places;
        for (const Ref<Bot>& bot : Spawner().SpawnedBots().Value()) places.push_back(bot->Object().Position());
        return places;
    };
    const std::vector<Vec3> first = play(7);
    EXPECT_EQ(first.size(), 10);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace Cragspire::BotSystem
