#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Cragspire::Items {
class OutfitInfo;
}  // namespace Cragspire::Items

namespace Cragspire::UI {

/// The parts that every tile of an outfit has: the button, the icon on its coloured card, and the marks for chosen,
/// locked and owned. The shops' tiles add what they do with a click and a purchase.
class OutfitTile : public Component {
public:
    void Describe(Fields& fields) override;
    void Select(bool isSelected);
    SceneObject* LockTransform() const { return _lockTransform.Get(); }

protected:
    /// Tints the card and the icon as the outfit asks; the icon's picture is the tile's own business.
    void Colour(const Items::OutfitInfo& outfit);
    /// The lock shows until the outfit is owned; the check, only once it is, where `withCheck` allows.
    void ShowOwned(bool isOwned, bool withCheck);

    Ref<Button> _getButton;
    Ref<Image> _iconImage;

private:
    Ref<SceneObject> _outlineTransform;
    Ref<SceneObject> _lockTransform;
    Ref<SceneObject> _checkTransform;
    Ref<Image> _backgroundImage;
};

}  // namespace Cragspire::UI
