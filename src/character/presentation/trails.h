#pragma once

#include "character/presentation/worn_outfits.h"

namespace Engine {
class ParticleSystem;
class Trail;
}  // namespace Engine

namespace MOSSGATE::StrideKit {
class PlayerInputManager;
}

namespace Cragspire {

/// Lets a trail's ribbon draw exactly while its character runs, and stops its particles when the run ends. While it
/// goes on they are played when `mayStart` is true; particles that are playing already carry on.
void ShowRun(Trail* ribbon, ParticleSystem* particles, bool isRunning, bool mayStart);

/// Shows the trail that belongs to a character's outfit, as a child of its object.
class TrailSpawner : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IWornOutfits* characterOutfit) { _characterOutfit = characterOutfit; }
    void OnCreate() override;

    /// Replaces the trail with the one for the present outfits.
    void SetItem();
    /// Adds the default trail, and leaves the present one.
    void SetDefault() { Spawn(_defaultItem); }
    /// Wipes what the trail has drawn.
    void Clear();

private:
    struct ItemTransform {
        std::string Info;  ///< An outfit's id.
        Template Item;

        void Describe(Fields& fields);
    };

    IWornOutfits* Outfits() const { return (_isBot ? _botOutfit : _characterOutfit).Get(); }
    const Template* FindTrail(const std::string& outfitId) const;
    const Template& ChooseTrail() const;
    void Spawn(const Template& trail);

    std::vector<ItemTransform> _itemTrails;
    Template _defaultItem;
    Ref<MOSSGATE::StrideKit::PlayerInputManager> _inputManager;  ///< By default the nearest above.
    bool _isBot = false;
    Ref<IWornOutfits> _botOutfit;
    Ref<IWornOutfits> _characterOutfit;
    Ref<SceneObject> _currentTrail;
};

/// Lets the ribbon on its object, and the first particles below it, emit while the character holds Run.
class TrailEffect : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void SetBrain(Ref<MOSSGATE::StrideKit::PlayerInputManager> input) { _inputManager = input; }

private:
    void SetRunning(bool isRunning);

    Ref<MOSSGATE::StrideKit::PlayerInputManager> _inputManager;
    Ref<Trail> _trailRenderer;
    Ref<ParticleSystem> _particleSystem;
    bool _isPlaying = false;
};

/// Wipes a ribbon when it is enabled.
class TrailCleaner : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Trail> _trailRenderer;
};

}  // namespace Cragspire
