#pragma once

#include "core/game.h"

namespace Engine {
class Image;
}

namespace Cragspire {

class Divudud;

/// A figure's picture on the HUD: a shadow of it until it is found, then in its colours with a hop.
class DivududIcon final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    void Show(bool isFound);

    Ref<Divudud> _divudud;
    Ref<Image> _image;
    Color _hiddenColor{0.14F, 0.13F, 0.31F, 0.55F};
    float _hopTime = 0.35F;  ///< Seconds of the hop when it is found.
    std::optional<bool> _isShownFound;
    float _hop = 0;
};

}  // namespace Cragspire
