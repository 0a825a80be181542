/*
 * Keeps one entry for each type name and throws when a name is registered twice, so a lookup is
 * never ambiguous.
 */
#include "engine/content/registry.h"

namespace Engine {

const Registry::Entry* Registry::Find(std::string_view name) const {
    const auto entry = _entries.find(name);
    return entry != _entries.end() ? &entry->second : nullptr;
}

void Registry::Insert(std::string_view name, Entry entry) {
    if (!_entries.emplace(name, entry).second)
        throw std::logic_error("Two types are registered as " + std::string(name));
}

}  // namespace Engine
