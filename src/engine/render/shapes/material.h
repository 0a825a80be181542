#pragma once

#include <memory>

#include "engine/content/described.h"
#include "engine/render/shapes/look.h"

namespace Engine {

/// A look that shapes share: changing it changes them all.
class Material : public DataAsset {
public:
    Material() = default;
    explicit Material(Look look) : _look(std::move(look)) {}

    void Describe(Fields& fields) override { _look.Describe(fields); }

    /// A material of the caller's own. Keep it for as long as shapes use it.
    std::unique_ptr<Material> Copy() const { return std::make_unique<Material>(_look); }

    const Look& GetLook() const { return _look; }
    Color GetColor() const { return _look.color; }
    void SetColor(Color color);
    /// An empty sprite takes the texture off.
    void SetTexture(const Sprite& texture);

private:
    Look _look;
};

}  // namespace Engine
