#include "character/cameras/character_bodies.h"

#include "tests/support/world_test.h"

namespace Cragspire {
namespace {

using CharacterBodiesTest = Engine::WorldTest;

// What it knows is made once and kept, so each way that the bodies change must be seen: a model that comes or goes,
// one that is carried by something else, and a part taken in by one or carried off.
TEST_F(CharacterBodiesTest, HoldsThePartsOfTheBodiesThatThereAreNow) {
    SceneObject& player = Make(R"({"name": "Player", "children": [{"name": "Arm"}]})");
    SceneObject& climber = Make(R"({"name": "Climber", "SeeThrough": {}, "children": [{"name": "Leg"}]})");
    SceneObject& rock = Make(R"({"name": "Rock", "children": [{"name": "Moss"}]})");
    CharacterBodies bodies;
    bodies.Refresh(player);
    EXPECT_TRUE(bodies.Holds(*player.FindChild("Arm")));
    EXPECT_TRUE(bodies.Holds(*climber.FindChild("Leg")));
    EXPECT_FALSE(bodies.Holds(*rock.FindChild("Moss")));

    SceneObject& pet = Make(R"({"name": "Pet", "SeeThrough": {}})");
    bodies.Refresh(player);
    EXPECT_TRUE(bodies.Holds(pet)) << "a model that came";
    rock.SetParent(&climber);
    bodies.Refresh(player);
    EXPECT_TRUE(bodies.Holds(*rock.FindChild("Moss"))) << "taken in";
    SceneObject& lift = Make(R"({"name": "Lift"})");
    climber.SetParent(&lift);
    bodies.Refresh(player);
    EXPECT_TRUE(bodies.Holds(*climber.FindChild("Leg"))) << "carried";

    climber.SetActive(false);
    bodies.Refresh(player);
    EXPECT_FALSE(bodies.Holds(*climber.FindChild("Leg"))) << "a model that went";
    EXPECT_TRUE(bodies.Holds(*player.FindChild("Arm")));
    rock.SetParent(nullptr);
    bodies.Refresh(player);
    EXPECT_FALSE(bodies.Holds(*rock.FindChild("Moss"))) << "carried off";
}

}  // namespace
}  // namespace Cragspire
