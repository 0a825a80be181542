// The spire's ladders as a climber meets them: rungs all the way up, where the climb's hands and feet reach.

#include <algorithm>
#include <cmath>

#include "character/climbing/ladder.h"
#include "character/player/player.h"
#include "character/states/ladder_state.h"
#include "engine/physics/collider.h"
#include "engine/render/art/meshes.h"
#include "engine/render/shapes/shape.h"
#include "levels/start/start_manager.h"
#include "tests/support/game_test.h"

namespace Cragspire::Levels::Level_12 {
namespace {

/// A hand or a foot of the climber, by the joint whose shapes it is made of.
struct Limb {
    const char* name;
    bool isHand;
};
constexpr std::array Limbs{Limb{"HandL", true}, Limb{"HandR", true}, Limb{"ShinL", false}, Limb{"ShinR", false}};

class LadderRungs : public GameTest {
protected:
    /// The player of the shipped level, in control.
    Player& StartLevel() {
        Boot();
        game->LoadScene("lvl12");
        EXPECT_TRUE(RunUntil([this] {
            const auto* start = GetWorld().Find<StartManager>();
            return start && start->IsDone();
        }));
        for (Player* player : GetWorld().FindAll<Player>()) {
            if (player->states && !player->IsBot()) return *player;
        }
        throw std::runtime_error("no player");
    }

    /// A box in the ladder's own frame: x across, y up from its foot, z out from the wall.
    static Bounds OnLadder(const Ladder& ladder, const Bounds& world) {
        const Quat back = glm::inverse(ladder.Object().Rotation());
        Bounds local{Vec3(INFINITY), Vec3(-INFINITY)};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point((corner & 1 ? world.max : world.min).x, (corner & 2 ? world.max : world.min).y,
                             (corner & 4 ? world.max : world.min).z);
            const Vec3 at = back * (point - ladder.Object().Position());
            local = {glm::min(local.min, at), glm::max(local.max, at)};
        }
        return local;
    }

    /// The rungs: those of the flights that the ladder's parts draw, not its own shapes, which are the rails. Each
    /// rung's place is read from the flight's mesh, between the top and the bottom face of each bar. From the lowest
    /// up.
    static std::vector<Bounds> Rungs(const Ladder& ladder) {
        std::vector<Bounds> rungs;
        const Mesh flight = BuildMesh(Primitive::Rungs, 0);
        std::vector<float> tops, bottoms;
        for (const MeshVertex& vertex : flight.vertices) {
            // Flat tops and bottoms: a chamfer's normal leans only once the flight is stretched.
            if (Length(Vec2(vertex.normal.x, vertex.normal.z)) < 1e-4F)
                (vertex.normal.y > 0 ? tops : bottoms).push_back(vertex.anchor.y);
        }
        for (std::vector<float>* faces : {&tops, &bottoms}) {
            std::ranges::sort(*faces);
            faces->erase(std::ranges::unique(*faces).begin(), faces->end());
        }
        EXPECT_EQ(tops.size(), bottoms.size());
        for (const Shape* shape : ladder.Object().FindAllInChildren<Shape>()) {
            if (&shape->Object() == &ladder.Object()) continue;
            EXPECT_EQ(shape->GetMesh(), Primitive::Rungs) << shape->Object().Path();
            const Bounds box = OnLadder(ladder, shape->WorldBounds());
            const auto height = [&](float anchor) { return box.min.y + (anchor + 1) / 2 * box.Size().y; };
            for (size_t i = 0; i < std::min(tops.size(), bottoms.size()); ++i) {
                rungs.push_back({{box.min.x, height(bottoms[i]), box.min.z}, {box.max.x, height(tops[i]), box.max.z}});
            }
        }
        std::ranges::sort(rungs, {}, [](const Bounds& rung) { return rung.Center().y; });
        return rungs;
    }

    /// The box round a limb's shapes, in the ladder's frame.
    static Bounds LimbOn(const Ladder& ladder, const Player& player, const char* limb) {
        Bounds world{Vec3(INFINITY), Vec3(-INFINITY)};
        player.Object().ForEachInChildren<Shape>([&](const Shape& shape) {
            if (shape.Object().Name() == limb) world = world.Merged(shape.WorldBounds());
        });
        return OnLadder(ladder, world);
    }
};

TEST_F(LadderRungs, EveryLaneHasEvenRungsFromItsFootToItsTop) {
    StartLevel();
    const std::vector<Ladder*> ladders = GetWorld().FindAll<Ladder>();
    ASSERT_EQ(ladders.size(), 6U);
    for (const Ladder* ladder : ladders) {
        SCOPED_TRACE(ladder->Object().Path());
        const std::vector<Bounds> rungs = Rungs(*ladder);
        ASSERT_GT(rungs.size(), 2U) << "a ladder without rungs";
        const float step = rungs[1].Center().y - rungs[0].Center().y;
        for (size_t i = 1; i < rungs.size(); ++i) {
            ASSERT_NEAR(rungs[i].Center().y - rungs[i - 1].Center().y, step, 0.005F) << "above rung " << i;
        }
        const Bounds hold = OnLadder(*ladder, ladder->collider().GetBounds());
        EXPECT_LE(rungs.front().Center().y - hold.min.y, step);
        EXPECT_GE(rungs.back().Center().y, hold.max.y - step);
    }
}

// The climb's pose has each hand reach up while the other pulls low, and the feet likewise. Where one hand is at the
// top of its reach, it would hold a rung: the other hand should then be at a rung too, and each foot stand on one, at
// the rungs' depth and between the rails, all through the climb.
TEST_F(LadderRungs, AClimbersHandsAndFeetMeetTheRungs) {
    constexpr float Slack = 0.06F;  // Metres that a limb may miss a rung by, up or down, and out from it.
    Player& player = StartLevel();
    player.Respawn(Vec3(0, 1, 10.5F), AngleAxis(180, Axis::Up));
    GetWorld().Shared<InputState>().Push(KeyEvent{"W", true});
    ASSERT_TRUE(RunUntil([&] { return player.states->IsCurrentOfType<LadderPlayerState>(); }, 5));
    Run(1);
    const Ladder& ladder = *player.ladder();
    const std::vector<Bounds> rungs = Rungs(ladder);
    ASSERT_GT(rungs.size(), 2U) << "a ladder without rungs";
    const float step = rungs[1].Center().y - rungs[0].Center().y;
    const Bounds rung = rungs.front();

    // Two strokes of the climb: each limb's box each frame, and its height above the body's middle.
    std::array<std::vector<Bounds>, Limbs.size()> seen;
    std::vector<float> middles;
    for (int frame = 0; frame < 70; ++frame) {
        Step();
        GetWorld().Hooks.OnBeforeDraw.Raise();
        ASSERT_TRUE(player.states->IsCurrentOfType<LadderPlayerState>());
        middles.push_back(OnLadder(ladder, {player.Object().Position(), player.Object().Position()}).min.y);
        for (size_t limb = 0; limb < Limbs.size(); ++limb)
            seen[limb].push_back(LimbOn(ladder, player, Limbs[limb].name));
    }

    for (size_t limb = 0; limb < Limbs.size(); ++limb) {
        SCOPED_TRACE(Limbs[limb].name);
        for (const Bounds& box : seen[limb]) {
            ASSERT_LE(box.min.z, rung.max.z + Slack) << "in front of the rungs";
            ASSERT_GE(box.max.z, rung.min.z) << "behind the rungs";
            ASSERT_GE(box.min.x, rung.min.x) << "past the rails";
            ASSERT_LE(box.max.x, rung.max.x) << "past the rails";
        }
    }

    // Where a hand holds, as a height on the ladder; where a foot stands, which is a rung's top below its sole.
    const auto holdAt = [&](size_t limb, size_t frame) {
        const Bounds& box = seen[limb][frame];
        return Limbs[limb].isHand ? box.Center().y : box.min.y - rung.Size().y / 2;
    };
    for (size_t hand = 0; hand < 2; ++hand) {
        size_t top = 0;
        for (size_t frame = 0; frame < middles.size(); ++frame) {
            if (holdAt(hand, frame) - middles[frame] > holdAt(hand, top) - middles[top]) top = frame;
        }
        for (size_t limb = 0; limb < Limbs.size(); ++limb) {
            const float steps = (holdAt(hand, top) - holdAt(limb, top)) / step;
            EXPECT_LE(std::abs(steps - std::round(steps)) * step, Slack)
                << Limbs[limb].name << " while " << Limbs[hand].name << " reaches up";
        }
    }
}

}  // namespace
}  // namespace Cragspire::Levels::Level_12
