/*
 * Brings the game to its main menu, opens windows or waits for them, and adds windows, wallet,
 * time scale and save to the reported state. The waits all go through `RunUntil`, whose condition
 * looks up the open windows or the menu anew at each call. The `window` command needs a service
 * that it expects `boot` to have made available.
 */
#include "tools/drive/boot_commands.h"

#include "app/game.h"

#include "core/contracts/wallet.h"
#include "core/save/save_load_system.h"
#include "core/transitions/transition_manager.h"
#include "core/windows/window_manager.h"
#include "engine/ui/inspection.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

using Engine::Json;

std::vector<std::string> OpenWindows(Session& session) {
    const auto* manager = session.GetWorld().Find<Cragspire::WindowManager>();
    // Without a manager the list is empty, so callers can count in it without a check of their
    // own.
    return manager ? manager->OpenWindowIds() : std::vector<std::string>();
}

bool IsMenuReady(Session& session) {
    return Cragspire::IsMenuReady(session.GetWorld());
}

/// Taps the prompt that is on top. False when there is none.
bool AnswerPrompt(Session& session) {
    for (const char* path : {"AgeGate/Frame/Content/Over18", "Consent/Frame/Content/Accept"}) {
        Engine::SceneObject* button = session.GetWorld().FindObject(path);
        if (!button) continue;
        // A prompt that has no point to tap yet still returns true, so `Boot` goes on waiting
        // instead of looking at the menu behind it.
        if (const auto point = Engine::TapPoint(*button)) session.Tap(*point);
        return true;
    }
    return false;
}

void AddCoreState(Session& session, Json& state) {
    const std::vector<std::string> windows = OpenWindows(session);
    state.Set("windows", Json::Array(windows.begin(), windows.end()));

    // Stays a default `Json` if there is no wallet, so the key is set either way.
    Json balances;
    if (auto* wallet = FindService<Cragspire::IWallet>(session)) {
        const Cragspire::PlayerCurrency& currency = wallet->Currency();
        balances = Json::Object{{"coins", currency.CoinsCurrency},
                                {"gems", currency.GemsCurrency},
                                {"tickets", currency.TicketsCurrency},
                                {"ladder", currency.LadderCurrency}};
    }
    state.Set("wallet", std::move(balances));
    state.Set("time_scale", session.GetWorld().GetClock().Scale());
    // `Snapshot` is called on the concrete system, not the interface. The cast gives null for a
    // missing service as well as for another implementation.
    const auto* store =
        dynamic_cast<Cragspire::Save::SaveLoadSystem*>(FindService<Cragspire::Save::ISaveLoad>(session));
    state.Set("save", store ? store->Snapshot() : Json());
}

}  // namespace

void Boot(Session& session) {
    // The condition also acts: it taps a prompt if one is there, and asks about the menu only when
    // there is none.
    const auto isReady = [&] { return !AnswerPrompt(session) && IsMenuReady(session); };
    session.RunUntil(isReady, Session::UsualLimit, "main menu");
    session.Run(0.1F);  // The loading screen goes, and the other windows load.
}

void AddBootCommands(CommandTable& table) {
    table.AddState(AddCoreState);
    table.Add("boot", [](Call call) { Boot(call.session); });
    table.Add("until window", [](Call call) {
        const std::string id = call.arguments.Word();
        // The id was read first, so a number after it is the time limit.
        call.session.RunUntil([&] { return std::ranges::count(OpenWindows(call.session), id) > 0; },
                              call.arguments.SecondsOr(Session::UsualLimit), "window " + id);
    });
    table.Add("window", [](Call call) {
        const std::string id = call.arguments.Word();
        auto* windows = FindService<Cragspire::IWindowRequest>(call.session);
        if (!windows) throw std::runtime_error("boot first");
        const Engine::TaskHandle opening = windows->OpenWindow(
            id, call.arguments.Accept("additive") ? Cragspire::WindowType::Additive : Cragspire::WindowType::Single);
        call.session.RunUntil([&] { return !opening.IsRunning(); }, Session::UsualLimit, "window " + id);
        // The task also ends when opening fails, so its end alone proves nothing; the id has to be
        // among the open windows.
        if (std::ranges::count(OpenWindows(call.session), id) == 0) throw std::runtime_error("the window did not open");
    });
}

}  // namespace Drive
