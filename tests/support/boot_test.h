#pragma once

#include "engine/content/content.h"
#include "services/providers/local_back_end.h"
#include "tests/support/game_test.h"

namespace Cragspire {

/// The game on its real boot scene, with an empty menu so that only what the test adds is running.
class BootTest : public GameTest {
protected:
    /// `providers` overrides providers.json.
    void BootBare(const std::string& providers = "{}") {
        Prepare();
        AddScene("MainMenu");
        SetProviders(providers);
        Boot();
    }

    static void SetProviders(const std::string& json) { Shared<Services::LocalBackEnd>().Override(Json::Parse(json)); }
    static int Calls(const std::string& name) {
        const auto& counts = Shared<Services::LocalBackEnd>().CallCounts();
        return counts.contains(name) ? counts.at(name) : 0;
    }

    /// A scene with a scope and the further root objects in `objects`, which starts with a comma.
    static void AddScene(const std::string& name, const std::string& objects = "") {
        GetContent().AddFile("scenes/" + name + ".json",
                             R"({"children": [{"name": "Scope", "MenuScope": {}})" + objects + "]}");
    }

    /// Instantiates and injects a template written in the test.
    SceneObject& Make(const std::string& json) {
        const std::string id = fmt::format("made/{}", ++_madeCount);
        GetContent().AddFile(id + ".json", json);
        return Resolve<Container>().Instantiate(Template(id));
    }

private:
    int _madeCount = 0;
};

}  // namespace Cragspire
