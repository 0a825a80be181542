/*
 * Checks how JSON files become scene objects, components and data assets. Two small types describe
 * their fields, the fixture registers them and adds a template and an asset file, and each scene
 * test builds objects from JSON written in place. The tests follow values through parameters,
 * templates and overrides, then events into operations, and then errors back to the file and path
 * that caused them. A last test covers the JSON value type alone.
 */
#include "tests/support/world_test.h"

namespace Engine {
namespace {

// The gap in the numbering means that a value's number is not its position in the list of names.
// Content uses the names.
enum class Mood { Calm, Wild = 3 };

struct Recipe : DataAsset {
    int price = 0;
    int weight = 0;
    void Describe(Fields& fields) override {
        fields("price", price);
        fields("weight", weight);
    }
};

// Has one field for each kind of value the loader must read: numbers, an enum, a colour,
// references, owned assets, a sound and an event. Describe is the one place that ties them to
// their JSON names.
struct Gadget : Component {
    float size = 1;
    int count = 0;
    Mood mood = Mood::Calm;
    Color color;
    Ref<Gadget> peer;
    // Refers to an asset that content shares, whereas the extras below are owned by this
    // component.
    Ref<Recipe> recipe;
    std::vector<std::unique_ptr<Recipe>> extras;
    SoundClip sound;
    Event<int> onPing;

    void Describe(Fields& fields) override {
        fields("size", size);
        // Has to follow the reading of size, since the condition is worked out from the value just
        // read.
        fields.Check("size", size > 0, "must be positive");
        fields("count", count);
        fields("mood", mood);
        fields("color", color);
        fields("peer", peer);
        fields("recipe", recipe);
        fields("extras", extras);
        fields("sound", sound);
        fields("onPing", onPing);
        // Makes Add callable by name from events in content, with the event's value or a constant
        // as the amount.
        fields.Operation("Add", [this](int amount) { count += amount; });
    }
};

class ContentLoading : public WorldTest {
protected:
    ContentLoading() {
        // The types must be registered before content that names them is loaded.
        registry.AddAll<Gadget, Recipe>();
        // With the defaults this gives one child, Bulb0, at height 2 / 2 + 0 = 1. The peer path
        // "/Bulb0" is written here, so its slash means the lamp itself, wherever the lamp is
        // placed.
        GetContent().AddFile("lamp.json", R"({
            "params": {"height": 2, "bulbs": 1}, "Gadget": {"size": "$height", "count": 7, "peer": "/Bulb0"},
            "children": [{"repeat": "$bulbs", "name": "Bulb${i}", "position": [0, "$height / 2 + i", 0], "Gadget": {}}]})");
        // Weight 1 is a default for the whole file. Soup has price 4 and weight 1; stew takes the
        // price from soup and sets its own weight of 2.
        GetContent().AddFile("recipes.json", R"({"type": "Recipe", "weight": 1,
            "assets": {"soup": {"price": 4}, "stew": {"base": "recipes#soup", "weight": 2}}})");
    }
};

// The lamp gets height 6 although index 3 lies beyond the two sizes. Three bulbs are asked for and
// Bulb1 is removed by null, so two remain. The second child is dropped because sizes.x is 4, which
// is not above 5.
TEST_F(ContentLoading, InstancesTakeParametersAndOverridesAndResolvePathsWhereTheyAreWritten) {
    SceneObject& root = Make(R"({"params": {"sizes": [4, 6]}, "Gadget": {}, "children": [
        {"template": "lamp", "with": {"height": "$sizes[3]", "bulbs": 3}, "Gadget": {"mood": "Wild"},
         "set": {"Bulb1": null, "Bulb2": {"Gadget": {"peer": "/", "recipe": "recipes#stew"}}}},
        {"if": "$sizes.x > 5"}]})");
    const Gadget& lamp = root.FindChild("lamp")->Get<Gadget>();
    // Overriding the mood leaves the other Gadget fields of the template alone: size comes from
    // the parameter, and count keeps its 7.
    EXPECT_EQ(std::tuple(lamp.size, lamp.count, lamp.mood), std::tuple(6.0F, 7, Mood::Wild));
    EXPECT_EQ(lamp.peer->Object().Name(), "Bulb0");
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(lamp.Object().ChildCount(), 2);

    const Gadget& bulb = root.FindChild("lamp/Bulb2")->Get<Gadget>();
    // Bulb2 has i = 2, so its height is 6 / 2 + 2 = 5.
    EXPECT_EQ(bulb.Object().Position().y, 5);
    // This "/" was written in the outer text and so means the outer root, unlike the slash inside
    // the template.
    EXPECT_EQ(bulb.peer, &root.Get<Gadget>());
    // Compares addresses: loading the same asset again must give the same object, not an equal
    // copy.
    EXPECT_EQ(bulb.recipe, &GetContent().Load<Recipe>("recipes#stew"));
    EXPECT_EQ(std::pair(bulb.recipe->price, bulb.recipe->weight), std::pair(4, 2));
}

TEST_F(ContentLoading, SceneEventsCallOperationsWithTheirOwnOrAConstantArgument) {
    SceneObject& root = Make(R"({"Gadget": {"onPing": [
        {"target": "b", "call": "Add"}, {"target": "b:Gadget#two", "call": "Add", "argument": 100},
        {"target": "b", "call": "SetActive", "argument": false}]},
        "children": [{"name": "b", "Gadget": {}, "Gadget#two": {}}]})");
    // The first Add receives the raised 5 and the second its constant 100. SetActive gets false
    // from content, and comes last in the list.
    root.Get<Gadget>().onPing.Raise(5);
    const std::vector<Gadget*> targets = root.Child(0).FindAll<Gadget>();
    EXPECT_EQ(std::pair(targets[0]->count, targets[1]->count), std::pair(5, 100));
    EXPECT_FALSE(root.Child(0).IsActiveSelf());
}

TEST_F(ContentLoading, BrokenContentIsReportedWithItsFileAndPath) {
    // Each message must name the place where the mistake was written. A height of -1 breaks a rule
    // of Gadget.size, but the blame goes to /with/height in the outer file. With no bulbs, the
    // dangling peer path stands in lamp.json, so that file is named.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Gadgit": {}})", "made.json: /Gadgit: unknown property or component type"},
        {R"({"children": [{}, {"Gadget": {"sise": 1}}]})", "made.json: /children/1/Gadget: unknown field \"sise\""},
        {R"({"Gadget": {"count": 1.5}})", "made.json: /Gadget/count: expected a whole number"},
        {R"({"Gadget": {"mood": "Sad"}})", "made.json: /Gadget/mood: \"Sad\" is none of: Calm, Wild"},
        {R"({"Gadget": {"color": "#12"}})", "made.json: /Gadget/color: expected a colour"},
        {R"({"Gadget": {"peer": "../Nobody"}})", "made.json: /Gadget/peer: there is no object"},
        {R"({"Gadget": {"recipe": "recipes#pie"}})", "made.json: /Gadget/recipe: there is no data asset"},
        {R"({"Gadget": {"sound": "../secret"}})", "made.json: /Gadget/sound: there is no sound"},
        {R"({"Gadget": {"extras": [{"type": "Cake"}]}})", "made.json: /Gadget/extras/0/type: unknown type"},
        {R"({"Gadget": {"onPing": {"target": ".", "call": "Jump"}}})", "made.json: /Gadget/onPing/call: "},
        {R"({"position": [1, 2]})", "made.json: /position: expected 3 numbers"},
        {R"({"layer": "Nowhere"})", "made.json: /layer: there is no layer"},
        {R"({"template": "lamp", "with": {"hight": 1}})", "made.json: /with: lamp.json has no parameter"},
        {R"({"template": "lamp", "with": {"height": -1}})", "made.json: /with/height: \"size\" must be positive"},
        {R"({"template": "lamp", "with": {"bulbs": 0}})", "lamp.json: /Gadget/peer: there is no object"},
        {R"({"template": "lamp", "set": {"Shade": {}}})", "made.json: /set/Shade: there is no child"},
        {R"({"template": "made"})", "made.json: /template: the template contains itself"},
        {R"({"params": {"a": "$b", "b": "$a"}, "scale": "$a"})", "in a circle"},
        {R"({"scale": "$2 * (3"})", "made.json: /scale: expected \")\""},
        {"{\n\"name\": }", "made.json: parse error at line 2"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Make(json); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message))) << json;
    }
    // Twenty failed loads must leave no half-built object behind.
    EXPECT_TRUE(world.Roots().empty());
}

TEST(JsonText, KeepsOrderAndWritesFloatsShortest) {
    Json value = Json::Parse(R"({"b": 1, "a": "x\"\n"})");
    // A float 0.65 widened to double would print as 0.6499999761581421, so the writer has to
    // remember that it was a float.
    value.Set("c", 0.65F);
    // Replacing a value keeps the key's place, so b still comes before a. The whole number keeps
    // its ".0".
    value.Set("b", 1.0F);
    EXPECT_EQ(value.Dump(), R"({"b":1.0,"a":"x\"\n","c":0.65})");
    EXPECT_THROW(value.Find("c")->AsInt(), JsonError);
    // This is 2 to the power 32, too big for a 32-bit int, and must throw instead of wrapping to
    // 0.
    EXPECT_THROW(Json::Parse("4294967296").AsInt(), JsonError);
    // Deep nesting must end in an ordinary error and not exhaust the stack.
    EXPECT_THROW(Json::Parse(std::string(5000, '[')), JsonError);
}

}  // namespace
}  // namespace Engine
