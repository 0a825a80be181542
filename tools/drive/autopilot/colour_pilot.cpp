#include "levels/checkpoint/prize_chest.h"
#include "special_levels/colour/change_color_game_controller.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using namespace Engine;
namespace ChangeColor = Cragspire::Levels::ChangeColor;

/// Crosses the colour floor as a player does who reads the call: at each call it runs for the farthest tile of the
/// colour that it can reach in time, or for the prize once that is near enough, and waits there while the rest is gone.
class ColourPilot final : public Pilot {
public:
    ColourPilot(World& world, ChangeColor::ChangeColorGameController& game)
        : _game(game),
          _map(world.Find<ChangeColor::ChangeColorMapController>()),
          _chest(world.Find<Cragspire::Prize_Chest>(Include::Inactive)) {}

    bool Fly(Player& player, Controls& controls) override {
        if (!_chest->Object().IsActiveSelf()) return true;
        controls.LookAlong(Axis::Forward);
        const Vec3 at = player.position();
        _row = static_cast<int>(std::floor((at.z - FirstRowZ()) / RowPitch)) + 1;
        if (!_game->IsGameStart()) return Walk(controls, at, {0, at.y, FirstRowZ() - 3}), false;
        if (_game->IsTimeToColorRemove() && !_isCalled) _target = Choose(at);
        _isCalled = _game->IsTimeToColorRemove();
        if (_target) Walk(controls, at, _target->Position());
        return false;
    }

    std::string Where() const override { return fmt::format("row {} of the colour floor", _row); }

private:
    static constexpr float RowPitch = 2.4F;
    static constexpr float Speed = 6.2F;   ///< Metres a second of a run, with its start.
    static constexpr float Margin = 0.9F;  ///< Seconds kept in hand.

    float FirstRowZ() const { return _map->FieldBounds().center.z - _map->FieldBounds().extents.z; }
    float LastRowZ() const { return _map->FieldBounds().center.z + _map->FieldBounds().extents.z; }

    /// The prize if there is time to reach it, else the farthest tile of the called colour within reach.
    Ref<SceneObject> Choose(Vec3 at) const {
        const float seconds = _game->TimeLeft() - Margin;
        const float toEnd = std::max(LastRowZ() + 2 - at.z, 0.0F);
        if (toEnd / Speed < seconds || at.z > LastRowZ() + 1) return _chest->Object().Parent();
        SceneObject* best = nullptr;
        float bestScore = -Infinity;
        for (const ChangeColor::ColorTiles& tiles : _map->FieldColorFilter()) {
            if (!ChangeColor::ChangeColorMapController::IsSameColor(tiles.Color, _game->CurrentFieldSetting().Color))
                continue;
            for (const Ref<ChangeColor::FieldPiece>& piece : tiles.Pieces) {
                const Vec3 tile = piece->Object().Position();
                const float way = Length(Horizontal(tile - at));
                // Out of reach counts far less than any tile in reach: then the nearest will do.
                const float score = way / Speed < seconds ? tile.z - 0.1F * way : -1000 - way;
                if (score > bestScore) best = &piece->Object(), bestScore = score;
            }
        }
        return best ? Ref(*best) : Ref<SceneObject>();
    }

    static void Walk(Controls& controls, Vec3 at, Vec3 target) {
        const Vec3 way = Horizontal(target - at);
        const float distance = Length(way);
        if (distance < 0.3F) return;
        controls.Move(Normalized(way) * std::min(1.0F, distance / 1.6F));
        if (distance > 2.5F) controls.Hold("Left Shift");
    }

    Ref<ChangeColor::ChangeColorGameController> _game;
    Ref<ChangeColor::ChangeColorMapController> _map;
    Ref<Cragspire::Prize_Chest> _chest;
    Ref<SceneObject> _target;
    bool _isCalled = false;
    int _row = 0;
};

}  // namespace

std::unique_ptr<Pilot> MakeColourPilot(World& world, std::optional<int> /*savePoint*/) {
    auto* game = world.Find<ChangeColor::ChangeColorGameController>();
    return game ? std::make_unique<ColourPilot>(world, *game) : nullptr;
}

}  // namespace Drive
