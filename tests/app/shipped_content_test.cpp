/*
 * Loads the content that the game ships, so that a broken reference shows up here. The first pass
 * opens every listed asset, builds the scenes and collects template names. The second builds those
 * templates until no new name appears.
 */
#include "engine/content/content.h"
#include "engine/content/object_builder.h"
#include "tests/support/game_test.h"

namespace Cragspire {
namespace {

using ShippedContent = GameTest;

template <class Load>
void ExpectToLoad(Load load) {
    // A content error is recorded without ending the test, so one run reports every broken asset.
    try {
        load();
    } catch (const ContentError& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST_F(ShippedContent, EverySceneWindowAndDataAssetLoadsWithAllThatItNames) {
    Content& content = Prepare().GetContent();
    for (const std::string& id : content.List("")) {
        ExpectToLoad([&] {
            const Node root = content.Open(id + ".json");
            if (root.IsObject() && (root.Find("type") || root.Find("assets"))) content.LoadAll(id);
            if (id.starts_with("scenes/")) GetWorld().BuildScene(id.substr(id.find('/') + 1));
            if (id.starts_with("windows/") && root.Find("WindowInfo")) content.NamedTemplates().insert(id);
            if (id.starts_with("chunks/")) content.NamedTemplates().insert(id);
        });
    }

    // A template may name further ones.
    for (std::set<std::string> built; built != content.NamedTemplates();) {
        // The loop walks a copy because building a template may add names to the set itself. What
        // was added is built in the next round.
        for (const std::string& id : std::set(content.NamedTemplates())) {
            if (built.insert(id).second) ExpectToLoad([&] { ObjectBuilder::BuildTemplate(content, Template(id)); });
        }
    }
}

}  // namespace
}  // namespace Cragspire
