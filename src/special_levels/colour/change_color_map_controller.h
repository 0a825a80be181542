#pragma once

#include "core/contracts/level_order.h"
#include "special_levels/colour/field_motion.h"

namespace Engine {
class Container;
}

namespace Cragspire::Levels::ChangeColor {

/// A box as a centre and a half-size whose components keep their sign.
struct SignedBox {
    Vec3 center{0};
    Vec3 extents{0};
};

/// The tiles of one colour.
struct ColorTiles {
    Color Color;
    std::vector<Ref<FieldPiece>> Pieces;
};

/// The colour floor: it colours the tiles at the start, keeps them by colour, drops coins on them, and switches off
/// those of every colour but one.
class ChangeColorMapController final : public Component, public ILevelOrder {
public:
    /// Two colours this close are one.
    static bool IsSameColor(Color a, Color b);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override { _motion.Step(Time().Delta()); }

    int Order() const override { return -1; }
    /// Colours the tiles chunk by chunk, a row a frame, and drops each chunk's coins.
    Task<> Init() override;

    /// From the first tile to the last. The half-size keeps its sign: its z is negative if the field runs to -z.
    const SignedBox& FieldBounds() const { return _fieldBounds; }
    /// In the order of `_fields`; exactly equal colours share a list.
    const std::vector<ColorTiles>& FieldColorFilter() const { return _fieldColorFilter; }

    const FieldSetting& GetRandomSetting() const;
    /// Makes the tiles of every colour but `kept` blink until they go.
    void Warn(const FieldSetting& kept) { _motion.Warn(_fields, kept.Color); }
    /// Switches off the tiles of every other colour. They are gone underfoot at once, and seen to fall away.
    void RemoveRandom(const FieldSetting& setting);
    /// Every tile is back underfoot at once, and the returning ones are seen to pop up into place.
    void EnableAll();
    void Clear();

private:
    void ResetBuild();
    bool CanBuild() const;
    /// The colours of one chunk, to be taken from the back.
    std::vector<const FieldSetting*> ColorBag() const;
    std::vector<Ref<FieldPiece>>& TilesOf(Color color);
    void DropCoins(std::vector<Ref<SceneObject>> tiles);

    int _chunkFieldWidth = 7;   ///< Tiles in a row.
    int _chunkFieldHeight = 7;  ///< Rows in a chunk.
    int _chunkCount = 5;
    int _coinPerChunk = 1;
    std::vector<FieldSetting> _fields;
    Ref<SceneObject> _baseTransform;
    Ref<EndPlatform> _startPlatform;
    Ref<FieldPiece> _fieldPiece;  ///< Its material is the one that the colours copy.
    Template _coinTransform;
    /// Chunk after chunk, row after row; the first lies at the start of the field and the last at its end.
    std::vector<Ref<FieldPiece>> _allPieces;
    /// The tiles below it, in the order of the file, come after those of `_allPieces`.
    Ref<SceneObject> _piecesParent;
    Ref<Container> _objectResolver;

    std::vector<std::unique_ptr<Material>> _materials;
    std::vector<ColorTiles> _fieldColorFilter;
    std::vector<Ref<SceneObject>> _coins;
    SignedBox _fieldBounds;
    FieldMotion _motion;
};

}  // namespace Cragspire::Levels::ChangeColor
