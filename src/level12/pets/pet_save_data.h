#pragma once

#include <memory>
#include <string>

#include "engine/base/json.h"

namespace Cragspire::Levels::Level_12::Pet {

/// One owned pet. Everybody holds it by `shared_ptr` and tells pets apart by identity; `EqualsData` tells kinds apart.
class PetSaveData {
public:
    std::string ID;  ///< Empty when the save held none: an unknown kind.
    bool IsMerged = false;
    bool IsEquip = false;
    float Multiplier = 0;  ///< Recorded when the pet was added, and never refreshed.

    /// Copies of one kind: the same id, merged or not alike.
    bool EqualsData(const PetSaveData& other) const { return ID == other.ID && IsMerged == other.IsMerged; }
    std::string ToString() const;
};

using PetRef = std::shared_ptr<PetSaveData>;
using PetList = std::vector<PetRef>;

/// Highest recorded multiplier first; pets that earn alike keep their order.
PetList SortedByMultiplier(PetList pets);

/// The stored form: an array of {"ID", "IsMerged", "IsEquip", "Multiplier"}.
Engine::Json ToJson(const PetList& pets);
/// Reads what can be read. A null or non-object element is dropped; a member of the wrong type loads as its default, so
/// a hand-edited or damaged save loses no pet that is still whole.
PetList PetsFromJson(const Engine::Json& json);

}  // namespace Cragspire::Levels::Level_12::Pet
