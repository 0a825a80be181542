#include <chrono>
#include <thread>

#include "engine/platform/preferences.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

/// Real seconds that `until stored` gives the disk; only a machine in trouble takes that long.
constexpr std::chrono::seconds DiskPatience(30);

/// Waits, with the game's clock standing still, until the writes that the game has asked for are on the disk.
void WaitUntilStored(const Engine::Preferences& preferences) {
    const auto deadline = std::chrono::steady_clock::now() + DiskPatience;
    while (preferences.IsWriting()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("the game's write is not done after {} s", DiskPatience.count()));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (preferences.IsSaveFailing()) throw std::runtime_error("the game's writes fail; one waits to be tried again");
}

/// The game keeps its stored values in memory, so a change behind its back would be lost.
void EditPreferences(Session& session, const std::function<void(Engine::Preferences&)>& edit) {
    if (session.IsRunning())
        throw std::runtime_error("the game is running; do this first, or right after relaunch or kill");
    const Engine::DataFolder folder(session.DataPath());
    Engine::Preferences preferences;
    preferences.Open(folder.Path());
    edit(preferences);
    if (!preferences.Flush()) throw std::runtime_error("the preferences could not be written");
}

}  // namespace

void AddLaunchCommands(CommandTable& table) {
    table.Add("relaunch", [](Call call) { call.session.Quit(); });
    table.Add("kill", [](Call call) { call.session.Kill(); });
    table.Add("until stored",
              [](Call call) { WaitUntilStored(call.session.GetWorld().Shared<Engine::Preferences>()); });
    table.Add("disk full", [](Call call) { call.session.disk.isFull = true; });
    table.Add("disk garble", [](Call call) { call.session.disk.isGarbling = true; });
    table.Add("disk free", [](Call call) {
        call.session.disk.isFull = false;
        call.session.disk.isGarbling = false;
    });
    table.Add("providers", [](Call call) {
        Engine::ReplaceFile(call.session.DataPath() + "/providers.json", call.arguments.Value().Dump());
    });
    table.Add("preference", [](Call call) {
        const std::string key = call.arguments.Word();
        const std::string value = call.arguments.Word();
        EditPreferences(call.session, [&](Engine::Preferences& preferences) { preferences.Set(key, value); });
    });
    table.Add("save", [](Call call) {
        const std::string key = call.arguments.Word();
        const std::string value = call.arguments.Value().Dump();
        EditPreferences(call.session, [&](Engine::Preferences& preferences) {
            Engine::Json store = Engine::Json::Parse(preferences.Get("SaveKey", "{}"));
            store.Set(key, value);
            preferences.Set("SaveKey", store.Dump());
        });
    });
}

}  // namespace Drive
