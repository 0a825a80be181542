#pragma once

#include "core/game.h"

namespace Cragspire::Shop {

/// Reveals objects at the moment an item is bought. For an item that is owned already it does nothing.
class ShowOnBuy final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    std::string _shopItemId;
    std::vector<Ref<SceneObject>> _transformsToEnable;
};

}  // namespace Cragspire::Shop
