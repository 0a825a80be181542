/*
 * Colours the floor's ready-made pieces, lays coins over them, and drops or raises tiles by colour
 * during the rounds. OnCreate() collects the pieces, makes a material for each colour and measures
 * the field. Init() then deals the colours chunk by chunk and files each piece under its colour.
 * The rounds work from those lists alone, so a piece that was not dealt a colour neither falls nor
 * rises.
 */
#include "special_levels/colour/change_color_map_controller.h"

#include "core/extensions/random_choice.h"
#include "engine/content/fields.h"
#include "engine/injection/container.h"

namespace Cragspire::Levels::ChangeColor {

bool ChangeColorMapController::IsSameColor(Color a, Color b) {
    // Compared with a squared distance, so it stands for a difference of about 0.00001. Colours
    // that differ by 0.001 in one channel give 0.000001 and count as different.
    constexpr float Threshold = 9.99999944e-11F;
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < Threshold;
}

void ChangeColorMapController::Describe(Fields& fields) {
    fields("_chunkFieldWidth", _chunkFieldWidth);
    fields("_chunkFieldHeight", _chunkFieldHeight);
    fields("_chunkCount", _chunkCount);
    fields("_coinPerChunk", _coinPerChunk);
    fields.Check("_chunkFieldWidth", _chunkFieldWidth > 0, "must be above 0");
    fields.Check("_chunkFieldHeight", _chunkFieldHeight > 0, "must be above 0");
    fields.Check("_chunkCount", _chunkCount >= 0, "must not be negative");
    fields.Check("_coinPerChunk", _coinPerChunk >= 0, "must not be negative");
    fields("_fields", _fields);
    fields.Check("_fields", !_fields.empty(), "needs a colour, or the rounds have none to call");
    fields("_baseTransform", _baseTransform);
    fields("_startPlatform", _startPlatform);
    fields.Required("_fieldPiece", _fieldPiece);
    fields("_coinTransform", _coinTransform);
    fields("_allPieces", _allPieces);
    fields("_piecesParent", _piecesParent);
    fields.Inject(_objectResolver);
}

void ChangeColorMapController::OnCreate() {
    // These come after the pieces already listed. The order matters: Init() deals colours along
    // it, and the first and last pieces set the bounds.
    if (_piecesParent) {
        for (FieldPiece* piece : _piecesParent->FindAllInChildren<FieldPiece>(Include::Inactive))
            _allPieces.emplace_back(*piece);
    }
    const Material* shared = _fieldPiece->Renderer().GetMaterial();
    for (FieldSetting& setting : _fields) {
        // Each setting gets its own copy, so that colouring it changes neither the piece's shared
        // material nor another setting's. _materials keeps the copies.
        auto& material = *_materials.emplace_back(shared ? shared->Copy() : std::make_unique<Material>());
        material.SetColor(setting.Color);
        setting.Material = material;
    }
    _motion.Reserve(_allPieces.size());
    // Without both end pieces the bounds keep their default.
    if (_allPieces.empty() || !_allPieces.front() || !_allPieces.back()) return;
    const Vec3 first = _allPieces.front()->Object().Position();
    const Vec3 last = _allPieces.back()->Object().Position();
    // Measured between the positions of the two end pieces, not their outer edges. With z 0 and 30
    // the centre is 15 and the extent 15; if the last piece lies lower on an axis, the extent
    // there is negative.
    _fieldBounds = {.center = (first + last) * 0.5F, .extents = (last - first) * 0.5F};
}

// The build.

Task<> ChangeColorMapController::Init() {
    // Done before the checks, so that a refused build leaves no coins or tile lists from an
    // earlier one.
    ResetBuild();
    if (!CanBuild()) co_return;
    _startPlatform->Object().SetParent(_baseTransform.Get());

    const int chunkSize = _chunkFieldWidth * _chunkFieldHeight;
    // Chunks of 5 by 4 tiles, three of them, need 60 pieces. With fewer nothing is coloured at
    // all; pieces beyond that number are left as they are.
    const int needed = _chunkCount * chunkSize;
    if (std::cmp_less(_allPieces.size(), needed)) {
        Log::Warning("Not enough pieces in _allPieces. Expected: {}, Got: {}", needed, _allPieces.size());
        co_return;
    }
    size_t index = 0;
    for (int chunk = 0; chunk < _chunkCount; ++chunk) {
        std::vector<const FieldSetting*> bag = ColorBag();
        std::vector<Ref<SceneObject>> chunkTiles;
        for (int row = 0; row < _chunkFieldHeight; ++row) {
            for (int column = 0; column < _chunkFieldWidth; ++column, ++index) {
                const FieldSetting& setting = *bag.back();
                // Taken before the piece is tested, so a gap in the list uses up its colour and
                // its index, and the pieces after it keep their places.
                bag.pop_back();
                const Ref<FieldPiece>& piece = _allPieces[index];
                if (!piece) {
                    Log::Warning("item at index {} is null in _allPieces", index);
                    continue;
                }
                piece->SetFieldInfo(setting);
                TilesOf(setting.Color).push_back(piece);
                chunkTiles.emplace_back(piece->Object());
            }
            // A row a frame, so that the start does not stall. The start is cancelled with the scene.
            co_await NextFrame();
        }
        DropCoins(std::move(chunkTiles));
    }
}

void ChangeColorMapController::ResetBuild() {
    for (const FieldSetting& setting : _fields) {
        // Two settings with an equal colour share one list. Existing entries stay and are only
        // emptied, so a repeated build adds no doubles.
        if (std::ranges::none_of(_fieldColorFilter,
                                 [&](const ColorTiles& tiles) { return tiles.Color == setting.Color; }))
            _fieldColorFilter.push_back({setting.Color, {}});
    }
    for (ColorTiles& tiles : _fieldColorFilter) tiles.Pieces.clear();
    for (const Ref<SceneObject>& coin : _coins) {
        if (coin) coin->Destroy();
    }
    _coins.clear();
}

bool ChangeColorMapController::CanBuild() const {
    return !_fields.empty() && _startPlatform && _baseTransform && _objectResolver && _coinTransform &&
           !_allPieces.empty();
}

std::vector<const FieldSetting*> ChangeColorMapController::ColorBag() const {
    const size_t size = static_cast<size_t>(_chunkFieldWidth) * static_cast<size_t>(_chunkFieldHeight);
    // Spreads the colours evenly and fills the rest at random. For 20 tiles and 3 colours each
    // gets 6, and the last 2 are drawn. With more colours than tiles the share is 0 and all are
    // drawn. The division needs at least one colour, which CanBuild() has checked.
    const size_t each = size / _fields.size();
    std::vector<const FieldSetting*> bag;
    bag.reserve(size);
    for (const FieldSetting& setting : _fields) bag.insert(bag.end(), each, &setting);
    while (bag.size() < size) bag.push_back(&_fields[Rng().Index(_fields.size())]);
    Extension::Shuffle(bag);
    return bag;
}

std::vector<Ref<FieldPiece>>& ChangeColorMapController::TilesOf(Color color) {
    // The colour must have an entry, since the result of the search is not tested. ResetBuild()
    // makes one for each setting before any piece is filed.
    return std::ranges::find(_fieldColorFilter, color, &ColorTiles::Color)->Pieces;
}

void ChangeColorMapController::DropCoins(std::vector<Ref<SceneObject>> tiles) {
    if (tiles.empty()) return Log::Warning("chunkTransforms is empty, cannot spawn coins");
    Extension::Shuffle(tiles);
    // Taking tiles off the shuffled list puts at most one coin on a tile. If more coins are wanted
    // than there are tiles, it ends when the tiles run out.
    for (int i = 0; i < _coinPerChunk && !tiles.empty(); ++i) {
        const Ref<SceneObject> tile = tiles.back();
        tiles.pop_back();
        if (!tile) {
            Log::Warning("trans is null when trying to spawn coin");
            continue;
        }
        _coins.emplace_back(_objectResolver->Instantiate(
            _coinTransform, {.position = tile->Position() + Axis::Up * 2.0F, .rotation = Euler(0, -90, 90)}));
    }
}

// The rounds' operations.

const FieldSetting& ChangeColorMapController::GetRandomSetting() const {
    return _fields.at(Rng().Index(_fields.size()));
}

void ChangeColorMapController::RemoveRandom(const FieldSetting& setting) {
    _motion.BeginFall();
    for (const ColorTiles& tiles : _fieldColorFilter) {
        if (IsSameColor(tiles.Color, setting.Color)) continue;
        for (const Ref<FieldPiece>& piece : tiles.Pieces) {
            // A tile that is already switched off has nothing to fall from.
            if (!piece || !piece->Object().IsActiveSelf()) continue;
            piece->BeginFall();
            _motion.Add(*piece);
        }
    }
}

void ChangeColorMapController::EnableAll() {
    // Tiles still falling are first switched off, so that they too come back.
    _motion.BeginRise();
    for (const ColorTiles& tiles : _fieldColorFilter) {
        for (const Ref<FieldPiece>& piece : tiles.Pieces) {
            // Tiles that still stand are passed over, so calling this on a whole floor raises
            // none. ResetPlayer() relies on that, as it calls this in either phase.
            if (!piece || piece->Object().IsActiveSelf()) continue;
            piece->BeginRise();
            _motion.Add(*piece);
        }
    }
}

void ChangeColorMapController::Clear() {
    _motion.Finish();
    // Switches off the tiles of all colours at once, without a fall. The lists stay filled, so
    // EnableAll() can raise the same tiles later.
    for (const ColorTiles& tiles : _fieldColorFilter) {
        for (const Ref<FieldPiece>& piece : tiles.Pieces) {
            if (piece) piece->Object().SetActive(false);
        }
    }
}

}  // namespace Cragspire::Levels::ChangeColor
