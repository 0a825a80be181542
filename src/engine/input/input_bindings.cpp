/*
 * Reads the button and axis bindings from content, with each key set written as a list of key
 * names. An unknown name fails at its own element of the list.
 */
#include "engine/input/input_bindings.h"

#include "engine/content/fields.h"

namespace Engine {

void ReadField(const Node& node, KeySet& keys) {
    for (const Node& name : node.Elements()) {
        const auto key = FindKey(name.AsString());
        if (!key) name.Fail("there is no key named \"" + name.AsString() + "\"");
        // Only adds bits: keys already in the set stay, and a name listed twice changes nothing.
        keys.set(*key);
    }
}

void ButtonBinding::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("keys", keys);
}

void AxisBinding::Describe(Fields& fields) {
    // Only the name is required, since an axis may be driven by keys, stick or mouse alone.
    fields.Required("name", name);
    fields("negative", negative);
    fields("positive", positive);
    fields("keyRate", keyRate);
    fields("vertical", vertical);
    fields("stick", stick);
    fields("stickScale", stickScale);
    fields("mouseScale", mouseScale);
}

void InputBindings::Describe(Fields& fields) {
    fields("buttons", buttons);
    fields("axes", axes);
    fields("stickDeadZone", stickDeadZone);
}

}  // namespace Engine
