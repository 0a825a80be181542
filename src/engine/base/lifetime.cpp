#include "engine/base/lifetime.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

/// Slot 0 never moves on: it is `Forever` at generation 1 and the dead token at generation 0.
constinit Detail::LifeSlot firstSlot;

struct LifeTable {
    std::vector<Detail::LifeSlot> slots{firstSlot};
    std::vector<uint32_t> unused;
};

/// Never destroyed, so that tokens stay readable while statics are torn down.
LifeTable& TheLifeTable() {
    static auto* table = new LifeTable;
    return *table;
}

}  // namespace

constinit Detail::LifeSlot* Detail::lifeSlots = &firstSlot;

LifeToken Tracked::TakeSlot() const {
    LifeTable& table = TheLifeTable();
    if (table.unused.empty()) {
        table.unused.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        Detail::lifeSlots = table.slots.data();
    }
    const uint32_t slot = table.unused.back();
    table.unused.pop_back();
    return _token = LifeToken(slot, table.slots[slot].generation);
}

void Tracked::EndTasks() const {
    if (_token._slot == 0) return;
    if (std::exchange(Detail::lifeSlots[_token._slot].ownsTasks, false) && LifeToken::taskEnder)
        LifeToken::taskEnder(_token);
}

void Tracked::Expire() {
    EndTasks();
    _isExpired = true;
    const uint32_t slot = std::exchange(_token, {})._slot;
    if (slot == 0) return;
    ++Detail::lifeSlots[slot].generation;
    TheLifeTable().unused.push_back(slot);
}

void Tracked::Renew() {
    Expire();
    _isExpired = false;
}

}  // namespace Engine
