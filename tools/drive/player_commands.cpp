#include "tools/drive/player_commands.h"

#include "engine/physics/collider.h"
#include "engine/render/cameras/camera.h"
#include "level12/pets/followers/pet_follow.h"
#include "level12/pets/pet_save_holder.h"
#include "special_levels/ragdoll/ragdoll_switch.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

using MOSSGATE::StrideKit::Player;

/// On the ladder level, the kind of which the most unmerged pets are owned, the oldest such kind on a tie: what a
/// script merges without naming the pets that its eggs happened to hold.
void DescribeCopies(Engine::Json& json) {
    namespace Pet = Cragspire::Levels::Level_12::Pet;
    const Pet::PetList pets = Pet::Shop::PetSaveHolder::GetAllPetKey();
    Pet::PetRef most;
    int mostCopies = 0;
    for (const Pet::PetRef& pet : pets) {
        if (pet->IsMerged) continue;
        const int copies = Pet::Shop::PetSaveHolder::GetCount(*pet);
        if (copies > mostCopies) std::tie(most, mostCopies) = std::pair(pet, copies);
    }
    if (most) json.Set("most_copied", Engine::Json::Object{{"id", most->ID}, {"copies", mostCopies}});
}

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
    DescribeCopies(json);
    // Where the middle of its body is on the screen, in pixels from the top left; null when it is behind the eye.
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        const Engine::Vec3 pixel = camera->WorldToScreenPoint(player.position());
        json.Set("screen",
                 pixel.z > 0 ? Engine::Json::Array{std::round(pixel.x), std::round(pixel.y)} : Engine::Json());
    }
    // On the rope level: whether it lies as a ragdoll, and where its body is, which the root does not follow.
    if (const auto* ragdoll = player.Object().Find<Cragspire::Levels::Rope::RagdollEnableOnTriggerBase>()) {
        json.Set("ragdoll", Engine::Json::Object{{"lying", ragdoll->IsRagdoll()},
                                                 {"body", RoundedVector(ragdoll->BodyPosition())}});
    }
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
