#include "tools/drive/player_commands.h"

#include "engine/physics/collider.h"
#include "level12/pets/followers/pet_follow.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

using MOSSGATE::StrideKit::Player;

Engine::Json DescribePlayer(const Player& player) {
    const auto* state = player.states->current();
    // The push that keeps a body on the ground is no movement.
    const bool isPressedDown = player.isGrounded() && player.verticalSpeed() < 0;
    Engine::Json json = Engine::Json::Object();
    json.Set("position", RoundedVector(player.Object().Position()));
    json.Set("velocity", RoundedVector(isPressedDown ? player.FromSelf(player.lateralVelocity()) : player.velocity));
    json.Set("state", state ? state->Name() : std::string());
    json.Set("grounded", player.isGrounded());
    json.Set("alive", player.isAlive() && player.Object().IsActiveInHierarchy());
    // Pets that follow it, on the ladder level.
    const auto pets = Engine::World::Current().FindAll<Cragspire::Levels::Level_12::Pet::PetFollow>();
    json.Set("pets", static_cast<int>(std::ranges::count_if(pets, [&](const auto* pet) {
                 return pet->Anchor() && pet->Anchor()->IsBelow(player.Object());
             })));
    return json;
}

void TeleportPlayer(Call call) {
    const Engine::Vec3 position = call.arguments.Position();
    Player* player = FindPlayer(call.session);
    if (!player) throw std::runtime_error("there is no player");
    const float yaw = call.arguments.NumberOr(Engine::EulerAngles(player->Object().Rotation()).y);
    player->Respawn(position, Engine::AngleAxis(yaw, Engine::Axis::Up));
}

void KillPlayer(Call call) {
    const Engine::Ref<Player> player = FindPlayer(call.session);
    const std::vector<Engine::Collider*> colliders = call.session.GetWorld().FindAll<Engine::Collider>();
    const auto zone = std::ranges::find_if(
        colliders, [](const Engine::Collider* collider) { return collider->Object().HasTag("DeadZone"); });
    if (!player || zone == colliders.end()) throw std::runtime_error("there is no player, or no dead zone");
    // A hidden player, in the level's shop or under a ragdoll, cannot fall anywhere.
    if (!player->Object().IsActiveInHierarchy()) throw std::runtime_error("the player is not in play");
    player->Respawn((*zone)->GetBounds().Center(), player->Object().Rotation());
    call.session.RunUntil([&] { return !player || !player->Object().IsActiveSelf(); }, 1, "death");
}

}  // namespace

Engine::Json RoundedVector(Engine::Vec3 vector) {
    const auto round = [](float value) { return Engine::Json(std::round(value * 1000.0) / 1000 + 0.0); };
    return Engine::Json::Array{round(vector.x), round(vector.y), round(vector.z)};
}

Player* FindPlayer(Session& session) {
    for (Player* player : session.GetWorld().FindAll<Player>(Engine::Include::Inactive)) {
        if (player->states && !player->IsBot()) return player;
    }
    return nullptr;
}

void AddPlayerCommands(CommandTable& table) {
    table.Add("teleport", TeleportPlayer);
    table.Add("die", KillPlayer);
    table.AddState([](Session& session, Engine::Json& state) {
        const Player* player = FindPlayer(session);
        state.Set("player", player ? DescribePlayer(*player) : Engine::Json());
    });
}

}  // namespace Drive
