#pragma once

#include <string>

#include "engine/content/fields.h"

namespace Cragspire {

/// A field that names a window of the catalogue; content writes it as a plain text.
class WindowID {
public:
    operator const std::string&() const { return _id; }  // NOLINT(google-explicit-constructor)

    friend void ReadField(const Engine::Node& node, WindowID& value) { value._id = node.AsString(); }

private:
    std::string _id;
};

}  // namespace Cragspire
