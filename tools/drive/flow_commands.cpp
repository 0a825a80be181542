/*
 * Adds the commands that pass time, change or await scenes, send the game to the background, and
 * turn an expected failure into a success.
 */
#include "engine/platform/life_cycle.h"
#include "tools/drive/commands.h"

namespace Drive {

void AddFlowCommands(CommandTable& table) {
    table.Add("wait", [](Call call) { call.session.Run(call.arguments.Seconds()); });
    table.Add("until scene", [](Call call) {
        const std::string name = call.arguments.Word();
        call.session.RunUntil([&] { return call.session.GetWorld().SceneName() == name; },
                              call.arguments.SecondsOr(Session::UsualLimit), "scene " + name);
    });
    table.Add("scene", [](Call call) { call.session.LoadScene(call.arguments.Word()); });
    table.Add("background", [](Call call) {
        const float seconds = call.arguments.Seconds();
        // No frame runs between the two calls; the time away is only handed over as a number.
        Engine::EnterBackground(call.session.GetWorld());
        Engine::EnterForeground(call.session.GetWorld(), seconds);
        call.session.Frame();
    });
    table.Add("fails", [&table](Call call) {
        if (call.arguments.AtEnd()) throw std::runtime_error("name the command that should fail");
        try {
            table.Run(call);
        } catch (const UnknownCommand&) {
            // Must be caught before the general case, or a misspelt command would pass as the
            // expected failure.
            throw;
        } catch (const std::exception& error) {
            call.answer.Set("failure", error.what());
            // The failed command may have left words unread, so they are dropped here.
            call.arguments = Arguments("");
            return;
        }
        throw std::runtime_error("the command succeeded");
    });
}

}  // namespace Drive
