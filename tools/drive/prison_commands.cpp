/*
 * Lets a script hit the prison boss and read how it stands. Strike hands control to an autopilot,
 * steps the session until that reports it is done, and answers with the boss's health on both
 * sides of the fight. The state report looks the boss up afresh and takes its absence as ordinary,
 * where the command throws.
 */
#include "special_levels/prison/boss/boss_health.h"
#include "special_levels/prison/boss/rocket_missile.h"
#include "tools/drive/autopilot/autopilot.h"
#include "tools/drive/autopilot/pilots.h"
#include "tools/drive/commands.h"
#include "tools/drive/player_commands.h"

namespace Drive {
namespace {

namespace Prison = Cragspire::Levels::Prison;

Prison::BossHealth& Boss(Session& session) {
    auto* boss = session.GetWorld().Find<Prison::BossHealth>();
    if (!boss) throw std::runtime_error("there is no boss in " + session.GetWorld().SceneName());
    return *boss;
}

/// Plays to the fight if need be, and fires one missile at a point of the boss.
void Strike(Call call) {
    const Engine::Vec3 point = call.arguments.Position();
    // Kept as a Ref because the boss may be destroyed during the loop; the test of `boss` below
    // depends on it.
    const Engine::Ref<Prison::BossHealth> boss = Boss(call.session);
    const int before = boss->CurrentHealth();
    Autopilot autopilot(call.session, [point](Engine::World& world) { return MakeStrikePilot(world, point); });
    while (!autopilot.Tick()) call.session.Frame();
    call.answer.Set("before", before);
    call.answer.Set("health", boss ? boss->CurrentHealth() : 0);  // It bursts once it has none.
    call.answer.Set("deaths", static_cast<int>(autopilot.Deaths().size()));
}

void AddBossState(Session& session, Engine::Json& state) {
    const auto* boss = session.GetWorld().Find<Prison::BossHealth>();
    if (!boss) {
        // The key is set even without a boss, to null, so a script can tell that there is none.
        state.Set("boss", Engine::Json());
        return;
    }
    Engine::Json json = Engine::Json::Object();
    json.Set("health", boss->CurrentHealth());
    json.Set("position", RoundedVector(boss->Object().Position()));
    json.Set("missiles", static_cast<int>(session.GetWorld().FindAll<Prison::RocketMissile>().size()));
    state.Set("boss", std::move(json));
}

}  // namespace

void AddPrisonCommands(CommandTable& table) {
    table.Add("strike", Strike);
    table.AddState(AddBossState);
}

}  // namespace Drive
