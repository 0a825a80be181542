#include "engine/render/cameras/camera.h"
#include "special_levels/lollipop/lolipop_view.h"
#include "tools/drive/autopilot/autopilot.h"
#include "tools/drive/autopilot/table_pilot.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

namespace Duels = Cragspire::Levels::VenomLolipop;

void PlayAtTables(Session& session, TablePilot::Goal goal, std::optional<size_t> table) {
    constexpr float Limit = 600;  // Seconds.
    const Engine::Ref<Player> player = HumanPlayer(session);
    TablePilot pilot(session.GetWorld(), goal, table);
    Controls controls(session);
    const auto isDone = [&] {
        const bool hasArrived = pilot.Fly(*player, controls);
        controls.Send();
        return hasArrived;
    };
    session.RunUntil(isDone, Limit, "the duel");
}

/// duel sit [TABLE]
void SitDownToDuel(Call call) {
    const double table = call.arguments.NumberOr(-1);
    PlayAtTables(call.session, TablePilot::Goal::Seat,
                 table < 0 ? std::nullopt : std::optional(static_cast<size_t>(table)));
}

/// duel tap N
void TapLolipop(Call call) {
    const Duels::TableController* table = HumanPlayer(call.session).Object().Get<Duels::TableDetector>().CurrentTable();
    if (!table) throw std::runtime_error("the player is at no table");
    const auto& lolipop = table->Duel().Lolipops().at(static_cast<size_t>(call.arguments.NumberOr(0)));
    call.session.Tap(Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(lolipop->Object().Position())));
}

void AddTableState(Session& session, Engine::Json& state) {
    const auto* manager = session.GetWorld().Find<Duels::TableManager>();
    if (!manager) return;
    Engine::Json::Array tables;
    for (const Engine::Ref<Duels::TableController>& table : manager->Tables()) {
        const Duels::LolipopList& lolipops = table->Duel().Lolipops();
        Engine::Json json = Engine::Json::Object();
        json.Set("sitters", table->IsGameStarted() ? 2 : static_cast<int>(table->IsWaiting()));
        json.Set("lollipops", static_cast<int>(lolipops.size()));
        json.Set("poisoned", static_cast<int>(std::ranges::count_if(
                                 lolipops, [](const auto& one) { return one->LooksPoisoned(); })));
        tables.push_back(std::move(json));
    }
    state.Set("tables", std::move(tables));
}

}  // namespace

void AddDuelCommands(CommandTable& table) {
    table.Add("duel sit", SitDownToDuel);
    table.Add("duel tap", TapLolipop);
    table.Add("duel lose", [](Call call) { PlayAtTables(call.session, TablePilot::Goal::Lose, std::nullopt); });
    table.AddState(AddTableState);
}

}  // namespace Drive
