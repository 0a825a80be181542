#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/key_names.h"

namespace Engine {

class Fields;

using KeySet = std::bitset<MaxKeys>;

struct ButtonBinding {
    void Describe(Fields& fields);

    std::string name;
    KeySet keys;
};

/// An axis is the sum of its keys, its stick, the mouse and an on-screen control.
struct AxisBinding {
    void Describe(Fields& fields);

    std::string name;
    KeySet negative;
    KeySet positive;
    float keyRate = 10;     ///< Units a second by which the keys' value rises and falls.
    bool vertical = false;  ///< Whether it reads the y or the x of the stick and the mouse.
    std::optional<Stick> stick;
    float stickScale = 1;  ///< On an axis that reads the mouse: units a second at full tilt.
    float mouseScale = 0;  ///< Units a pixel. Not 0: the axis is this frame's movement, and is not limited to 1.
};

/// The game's named buttons and axes: content/input.json.
struct InputBindings {
    void Describe(Fields& fields);

    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;
    float stickDeadZone = 0.2F;  ///< Share of full tilt; much lower and worn sticks drift.
};

}  // namespace Engine
