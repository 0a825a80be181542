#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// The index of a layer named in the content's project.json; throws for an unknown name.
int LayerNamed(std::string_view name);

/// A set of layers. In content it is a list of names, "all", or {"except": [names]}.
struct LayerMask {
    /// Queries skip this layer unless they ask for it.
    static constexpr int NoQueriesLayer = 2;

    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask DefaultQueries() { return All().Without(NoQueriesLayer); }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1U) != 0; }
    constexpr LayerMask With(int layer) const { return {bits | 1U << layer}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~(1U << layer)}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
