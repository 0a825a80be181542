#pragma once

#include <optional>

#include "engine/content/asset_id.h"
#include "engine/maths/color.h"
#include "engine/ui/ui_node.h"

namespace Engine {

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite, which may be one that a camera draws into; without one, a rounded panel. Lengths are canvas units.
class Image final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter, const Box& box) override;
    /// Unless content says otherwise, panels stop the pointer and pictures do not.
    bool BlocksPointer() const override { return _blocksPointer.value_or(IsPanel()); }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    const Sprite& GetSprite() const { return _sprite; }
    /// An image that had a sprite shows nothing while it has none.
    void SetSprite(const Sprite& sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

private:
    bool IsPanel() const { return !_sprite && !_isPicture; }
    void PaintRadially(Painter& painter, const Box& box) const;
    void PaintWhole(Painter& painter, const Box& box) const;
    void PaintPanel(Painter& painter, const Box& box) const;

    Sprite _sprite;
    bool _isPicture = false;  ///< Never a panel, not even while it has no sprite.
    bool _keepAspect = true;
    Color _color = Colors::White;
    std::optional<Color> _bottomColor;
    float _shade = 0;  ///< How much deeper the colour gets towards the bottom, 0 to 1, unless `_bottomColor` says.
    float _fill = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    std::optional<bool> _blocksPointer;

    float _radius = 0;
    float _border = 0;
    Color _borderColor = Colors::Black;
    float _lip = 0;     ///< The height of the darker edge that makes a panel look thick.
    float _gloss = 0;   ///< The opacity of the shine on its upper half.
    float _shadow = 0;  ///< How far the soft shadow falls.
};

}  // namespace Engine
