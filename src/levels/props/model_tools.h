#pragma once

#include <map>
#include <vector>

#include "core/game.h"

namespace Engine {
class Text;
}

// Aids for whoever builds a level.
namespace Cragspire {

/// A climbing hold on the edge of a scaled block.
struct ClimbupItem {
    enum class axis { X, Z };

    axis Orientation = axis::X;  ///< Along which the edge runs.
    Ref<SceneObject> transform;

    void Describe(Fields& fields);
};

/// Gives holds the same size, whatever the scale of their block.
class ClimbupSizeFitter final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetScale() const;

private:
    std::vector<ClimbupItem> items;
};

/// Swaps its object's shape for a plain cube of the same look and extent, and then removes itself.
class ReplaceModelWithCube final : public Component {
public:
    void Describe(Fields& fields) override;
    void Replace();
};

/// Locks the cursor, in a scene that has no manager to do so.
class TEST_Map final : public Component {
public:
    void OnStart() override;
};

/// Names the labels of a level's tutorial and panels. It does nothing with them.
class Lang_Level1 final : public Component {
public:
    std::map<std::string, Ref<Text>> texts;

    void Describe(Fields& fields) override;
};

}  // namespace Cragspire
