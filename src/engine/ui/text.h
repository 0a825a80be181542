#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/ui/rect.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_node.h"

namespace Engine {

/// A label. It wraps and then shrinks to fit its rect. Setting the same text, or a short one, allocates nothing.
class Text final : public UiComponent {
public:
    Text();

    void Describe(Fields& fields) override;
    Vec2 Fit(Vec2 size) override;
    void Paint(Painter& painter, const Box& box) override;

    const std::string& GetText() const;
    /// Replaces the key too.
    void SetText(std::string_view text);
    template <class... Args>
    void Format(fmt::format_string<Args...> format, Args&&... args) {
        fmt::memory_buffer buffer;
        fmt::format_to(fmt::appender(buffer), format, std::forward<Args>(args)...);
        SetText({buffer.data(), buffer.size()});
    }
    /// Shows that entry of the localisation tables, in whichever language is current.
    void SetKey(std::string_view key) { _key = key; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// The largest size, which a text that fits has.
    float FontSize() const { return _size; }
    void SetFontSize(float size) { _size = size; }

    /// The text as it is set in a rect of that size.
    const TextBlock& BlockIn(Vec2 area);

private:
    std::string _text;
    std::string _key;
    float _size = 44;
    std::optional<float> _minSize;  ///< Half the size unless given.
    Anchor _align = Anchor::Center;
    bool _wrap = true;
    bool _rich = true;
    bool _fit = false;  ///< The rect takes the text's height or, without wrapping, its width.
    Color _color = Colors::White;
    std::optional<Color> _bottomColor;
    float _outline = 0;  ///< Ems, up to 0.18.
    Color _outlineColor = Colors::Black;
    float _drop = 0;  ///< Ems that the outline reaches further down.

    TextBlock _block;
    std::string _blockText;
    std::optional<TextFormat> _blockFormat;
};

}  // namespace Engine
