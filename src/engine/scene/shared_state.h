#pragma once

#include <memory>
#include <vector>

#include "engine/base/type_info.h"

namespace Engine {

/// At most one object of each type, ended in the reverse of the order in which they came.
class SharedState {
public:
    SharedState() = default;
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;
    ~SharedState() { Clear(); }

    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < _bySlot.size() ? static_cast<T*>(_bySlot[slot]) : nullptr;
    }

    /// `ownership` is empty for what the caller keeps alive.
    template <class T>
    T& Put(T& object, std::shared_ptr<void> ownership = {}) {
        const size_t slot = SlotOf<T>();
        if (slot >= _bySlot.size()) _bySlot.resize(slot + 1);
        _bySlot[slot] = &object;
        _inOrder.push_back({slot, std::move(ownership)});
        return object;
    }

    void Clear() {
        while (!_inOrder.empty()) {
            const Entry last = std::move(_inOrder.back());
            _inOrder.pop_back();
            _bySlot[last.slot] = nullptr;
        }
    }

private:
    struct Entry {
        size_t slot;
        std::shared_ptr<void> ownership;
    };

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = slotCount++;
        return slot;
    }

    static inline size_t slotCount = 0;
    std::vector<void*> _bySlot;
    std::vector<Entry> _inOrder;
};

}  // namespace Engine
