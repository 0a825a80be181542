#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

/// What the game knows of the texts in its preferences, beyond their being strings: which parts of them read. With it,
/// of two copies the one that lost a part can be told, and mended from the other. It is called on the writer's
/// thread too.
class PreferenceFormat {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// The names of the parts that read in a reference copy and not in another.
    struct Losses {
        std::vector<std::string> missing;     ///< Not there at all.
        std::vector<std::string> unreadable;  ///< There, and damaged.
        bool IsEmpty() const { return missing.empty() && unreadable.empty(); }
    };

    virtual ~PreferenceFormat() = default;
    /// Throws std::runtime_error when the values cannot be used whole, as when a value that holds a table of its own
    /// is damaged.
    virtual void Check(const Values& values) const = 0;
    virtual Losses Lost(const Values& values, const Values& reference) const = 0;
    /// Takes into `values`, from `reference`, the parts that `Lost` names.
    virtual void Mend(Values& values, const Values& reference) const = 0;
};

}  // namespace Engine
