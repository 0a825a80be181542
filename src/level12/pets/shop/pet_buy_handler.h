#pragma once

#include "level12/animation/shake_animation.h"
#include "level12/common/icon_loader.h"

namespace Engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Cragspire::Character {
class CharacterOutfit;
}

namespace Cragspire::Items {
class ShopItem;
}

namespace Cragspire::Levels::Level_12::Pet::Shop {

/// The egg popup: the egg shakes and cracks, then bursts to show the pet with its name and rarity.
class PetBuyHandler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _shakeAnimation.Init(*this); }
    void OnEnable() override;
    void OnDisable() override;

    void OnPetBuy(Items::ShopItem& item);
    void OnClose();

private:
    void HideAll();
    Task<> Open(Ref<Items::ShopItem> item);

    Ref<SceneObject> _parent;
    Ref<SceneObject> _egg;
    Ref<SceneObject> _itemView;
    Ref<Image> _itemIcon;
    Ref<Image> _itemBackground;
    Ref<ParticleSystem> _particle;
    Ref<Button> _closeButton;
    Ref<Text> _nameOut;
    Ref<Text> _rareOut;
    float _explosionTime = 0.3F;  ///< Seconds from the purchase to the burst.
    Animation::ShakeAnimation _shakeAnimation;
    SoundClip _brokenClip;
    SoundClip _explosionClip;
    Ref<Character::CharacterOutfit> _characterOutfit;

    TaskHandle _timer;
    IconLoader _icon;
};

}  // namespace Cragspire::Levels::Level_12::Pet::Shop
