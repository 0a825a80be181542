/*
 * Converts pets to and from their stored JSON form, sorts them by recorded multiplier and prints
 * them for logs. Reading is tolerant member by member: MemberOr supplies a default wherever a
 * record lacks a usable value.
 */
#include "level12/pets/pet_save_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Cragspire::Levels::Level_12::Pet {
namespace {

// Calls `read` only after `isType` has accepted the member, so a missing key and a wrong type both
// end in `fallback`: "IsEquip": 1 loads as false.
template <class T, class Read>
T MemberOr(const Engine::Json& record, std::string_view key, bool (Engine::Json::*isType)() const, Read read,
           T fallback) {
    const Engine::Json* member = record.Find(key);
    return member && (member->*isType)() ? read(*member) : fallback;
}

float ReadMultiplier(const Engine::Json& record) {
    const double value = MemberOr<double>(
        record, "Multiplier", &Engine::Json::IsNumber, [](const Engine::Json& json) { return json.AsDouble(); }, 0.0);
    // A float that the stored number does not fit is no multiplier at all.
    const bool fits = std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so the check comes first: 2.5
    // passes, 1e39 becomes 0.
    return fits ? static_cast<float>(value) : 0.0F;
}

}  // namespace

std::string PetSaveData::ToString() const {
    return fmt::format("ID: {}, IsMerged: {}, IsEquip: {}, Multiplier: {}", ID, IsMerged ? "True" : "False",
                       IsEquip ? "True" : "False", Multiplier);
}

PetList SortedByMultiplier(PetList pets) {
    // The strict `>` makes equal multipliers compare as equivalent, which the stable sort then
    // leaves in place: 2, 5a, 5b becomes 5a, 5b, 2.
    std::stable_sort(pets.begin(), pets.end(),
                     [](const PetRef& a, const PetRef& b) { return a->Multiplier > b->Multiplier; });
    return pets;
}

Engine::Json ToJson(const PetList& pets) {
    Engine::Json::Array array;
    for (const PetRef& pet : pets) {
        array.emplace_back(Engine::Json::Object{
            {"ID", pet->ID}, {"IsMerged", pet->IsMerged}, {"IsEquip", pet->IsEquip}, {"Multiplier", pet->Multiplier}});
    }
    return array;
}

PetList PetsFromJson(const Engine::Json& json) {
    PetList pets;
    // Any other stored value, such as null or an object, yields an empty list.
    if (!json.IsArray()) return pets;
    const auto flag = [](const Engine::Json& record, std::string_view key) {
        return MemberOr<bool>(
            record, key, &Engine::Json::IsBool, [](const Engine::Json& value) { return value.AsBool(); }, false);
    };
    for (const Engine::Json& element : json.AsArray()) {
        if (!element.IsObject()) continue;
        auto pet = std::make_shared<PetSaveData>();
        // An element without a usable ID is still kept, with an empty one.
        pet->ID = MemberOr<std::string>(
            element, "ID", &Engine::Json::IsString, [](const Engine::Json& value) { return value.AsString(); },
            std::string());
        pet->IsMerged = flag(element, "IsMerged");
        pet->IsEquip = flag(element, "IsEquip");
        pet->Multiplier = ReadMultiplier(element);
        pets.push_back(std::move(pet));
    }
    return pets;
}

}  // namespace Cragspire::Levels::Level_12::Pet
