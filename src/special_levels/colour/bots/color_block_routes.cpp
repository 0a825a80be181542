/*
 * Gives bots their targets on the colour floor. The holder's Init builds one tree of tile points
 * per colour, and Get then hands each bot a route that shares those trees. A route starts with the
 * spawn point's data and follows the game's events: to the end point when the game starts or all
 * blocks are enabled, and to the nearest tile of the current colour when a change is being
 * prepared. Init must run before Get, and destroying the holder disposes of the routes it handed
 * out.
 */
#include "special_levels/colour/bots/color_block_routes.h"

#include "bots/brain/bot_states.h"
#include "bots/core/bot.h"
#include "engine/content/fields.h"
#include "special_levels/colour/change_color_game_controller.h"

namespace Cragspire::BotSystem {

// Null if the colour has no tree. The pointer leads into the Trees vector, so adding an entry can
// invalidate it; use it at once and do not keep it.
KdTree* ColorTrees::Find(Color color) {
    const auto entry = std::ranges::find(Trees, color, &std::pair<Color, KdTree>::first);
    return entry != Trees.end() ? &entry->second : nullptr;
}

// The route.

ColorBlockDestinationPoint::ColorBlockDestinationPoint(const ColorBlockDestinationPointData& data, Bot& bot)
    : _data(data), _bot(bot), _currentData(TargetPointData::Empty()) {
    UpdateData(_data.SpawnPoint->CurrentTargetPointData());
    auto& game = *_data.GameController;
    game.GameStarted.Subscribe(this, &ColorBlockDestinationPoint::SetEndPointData);
    game.AllBlocksEnabled.Subscribe(this, &ColorBlockDestinationPoint::SetEndPointData);
    game.PrepareColorChanging.Subscribe(this, &ColorBlockDestinationPoint::TargetNearestTile);
}

TargetPointData& ColorBlockDestinationPoint::GetPreviousTargetData() {
    return _data.SpawnPoint->CurrentTargetPointData();
}

void ColorBlockDestinationPoint::UpdateData(const TargetPointData& data) {
    // The route works on its own copy, so updating its position does not touch the point's data it
    // came from.
    _currentData = data;
    _currentData.UpdateCurrentPosition();
}

void ColorBlockDestinationPoint::SetEndPointData() {
    // Cleared so that NextData no longer treats the target as a tile to wait on.
    _isTreeTarget = false;
    UpdateData(_data.EndPoint->CurrentTargetPointData());
}

void ColorBlockDestinationPoint::TargetNearestTile() {
    _isTreeTarget = true;
    KdTree* tree = _data.SpatialTrees->Find(_data.GameController->CurrentFieldSetting().Color);
    // Without a tree for the colour, or once the bot is gone, the former target stays.
    if (tree && _bot) UpdateData(tree->FindNearest(_bot->Object().Position()));
}

void ColorBlockDestinationPoint::NextData() {
    if (!_isTreeTarget) return _currentData.UpdateCurrentPosition();
    // Nearly always it waits on its tile; now and then it shuffles about on it.
    const bool staysOnTile = Rng().Range(0, 100) > 1 || Time().Frame() % 200 == 0;
    // A roll of 0 or 1 fails the first test above, so with roll 1 the bot moves on frame 401 but
    // idles on frame 400, which divides by 200. A missing bot cannot idle, and just the position
    // is updated.
    if (staysOnTile && _bot) return _bot->States().EnterIn<IdleState>();
    _currentData.UpdateCurrentPosition();
}

void ColorBlockDestinationPoint::StopUpdateData() {
    Dispose();
    SetEndPointData();
}

// The holder.

void DestinationPointHolderColorBlocks::Describe(Fields& fields) {
    fields.Required("_spawnPoint", _spawnPoint);
    fields.Required("_endPoint", _endPoint);
    fields.Required("_mapController", _mapController);
    fields.Required("_gameController", _gameController);
}

// Squared length, which orders points as the true distance does but needs no root: an offset of
// (3, 4, 0) gives 25.
float DestinationPointHolderColorBlocks::Vector3SqrDistance(TargetPointData& a, Vec3 b) {
    const Vec3 d = a.TargetPosition() - b;
    return Dot(d, d);
}

Task<> DestinationPointHolderColorBlocks::Init() {
    for (const Levels::ChangeColor::ColorTiles& tiles : _mapController->FieldColorFilter()) {
        KdTree tree(&DestinationPointHolderColorBlocks::Vector3SqrDistance);
        for (const Ref<Levels::ChangeColor::FieldPiece>& piece : tiles.Pieces) {
            if (piece) tree.Add(piece->TargetPoint().GetData());
        }
        // Run once after all pieces of the colour are added, before the tree is stored for
        // searching.
        tree.Rebuild();
        // A colour keeps a single entry: a repeated Init, or a second group of the same colour,
        // replaces its tree.
        if (KdTree* old = _spatialTrees->Find(tiles.Color)) {
            *old = std::move(tree);
        } else {
            _spatialTrees->Trees.emplace_back(tiles.Color, std::move(tree));
        }
    }
    // Filled in after the trees are complete, since a set _data is what lets Get hand out routes.
    _data = {.SpawnPoint = _spawnPoint,
             .EndPoint = _endPoint,
             .GameController = _gameController,
             .SpatialTrees = _spatialTrees,
             .Disposable = std::make_shared<CompositeDisposable>()};
    co_return;
}

void DestinationPointHolderColorBlocks::OnDestroy() {
    // _data is still empty if the holder is destroyed before Init has run.
    if (_data) _data->Disposable->Dispose();
}

TargetPointData DestinationPointHolderColorBlocks::GetSpawnPoint(Bot& /*bot*/) {
    return _spawnPoint->CurrentTargetPointData();
}

std::shared_ptr<IDestinationPoint> DestinationPointHolderColorBlocks::Get(Bot& bot) {
    if (!_data) throw std::logic_error("The colour floor's routes are asked for before its start");
    auto route = std::make_shared<ColorBlockDestinationPoint>(*_data, bot);
    // Recorded so that OnDestroy can dispose of the route even while a bot still holds it.
    _data->Disposable->Add(route);
    return route;
}

}  // namespace Cragspire::BotSystem
