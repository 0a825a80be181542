#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace Engine {

class SceneObject;

/// A parsed content file.
struct Document {
    std::string file;
    Json root;

    /// "file: /json/path" of a value inside this document.
    std::string Locate(const Json& value) const;
};

/// The parameters that a piece of content can see: its own, then those of whatever placed it.
struct Scope {
    /// Worked out when it is used, in the scope of whoever wrote it.
    struct Parameter {
        std::string_view name;
        const Json* value;  ///< Null for a repeat's counter.
        const Scope* writer;
        double counter = 0;
    };

    const Document* document = nullptr;
    const Scope* outer = nullptr;
    SceneObject* root = nullptr;        ///< Where paths that start with "/" begin.
    std::vector<Parameter> parameters;  ///< A later one hides an earlier one.

    /// `asker` is passed over, so that "color": "$color" means the colour from outside.
    const Parameter* FindParameter(std::string_view name, const Json* asker = nullptr) const;
    /// Declares each member of `object`, which is written in `writer`.
    void Declare(const Json& object, const Scope& writer);
};

}  // namespace Engine
