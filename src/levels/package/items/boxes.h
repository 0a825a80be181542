#pragma once

#include "levels/package/items/collectable.h"

namespace Engine {
class Material;
class Shape;
}  // namespace Engine

namespace MOSSGATE::StrideKit {

/// A box that gives up one of its collectables at each bump from below.
class ItemBox final : public Component, public IEntityContact {
public:
    std::vector<Ref<Collectable>> collectables;
    Ref<Shape> itemBoxRenderer;
    Ref<Material> emptyItemBoxMaterial;
    Event<> onCollect;
    Event<> onDisable;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEntityContact(Entity& entity) override;

    void Collect(Player& player);
    void Disable();

private:
    size_t m_index = 0;
    bool m_enabled = true;
};

/// Something that a hitbox smashes, once.
class Breakable final : public Component, public IBreakable {
public:
    Ref<SceneObject> display;
    SoundClip clip;
    Event<> OnBreak;

    void Describe(Fields& fields) override;
    void Break() override;
    bool broken() const { return m_broken; }

private:
    bool m_broken = false;
};

}  // namespace MOSSGATE::StrideKit
