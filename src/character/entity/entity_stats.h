#pragma once

#include <vector>

#include "core/game.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

/// A profile of tuning values. Every character that names the asset shares it.
class EntityStats : public DataAsset {};

/// A character's profiles, of which one is active.
template <class T>
class EntityStatsManager : public Component {
public:
    std::vector<Ref<T>> stats;

    void Describe(Fields& fields) override {
        fields.Required("stats", stats);
        fields.Check("stats", !stats.empty(), "must name a profile");
        fields.Operation("Change", this, &EntityStatsManager::Change);
    }

    T& current() const { return *stats.at(_currentIndex); }
    int CurrentIndex() const { return _currentIndex; }
    bool IsNeeded(int to) const { return stats.at(to) == stats.at(_currentIndex); }

    /// Does nothing for a missing profile, or for one that is the active asset.
    void Change(int to) {
        if (to >= 0 && to < std::ssize(stats) && !IsNeeded(to)) _currentIndex = to;
    }

private:
    int _currentIndex = 0;
};

}  // namespace MOSSGATE::StrideKit
