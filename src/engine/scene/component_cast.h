#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
namespace Detail {

/// The concrete component types that are known not to be a `T`. The language's cast searches the class graph and
/// compares type names, and some callers ask every component of every object they touch, every frame, for an
/// interface that few have: the answer for one concrete type never changes, so a "no" is kept. Each thread keeps its
/// own, so that nothing is shared.
template <class T>
class NotCastable {
public:
    static bool Holds(const std::type_info& type) { return Types().Contains(&type); }
    static void Add(const std::type_info& type) { Types().Insert(&type); }

private:
    /// Open addressing over the addresses of the types' records: a look-up is a hash and a compare or two.
    class Set {
    public:
        bool Contains(const void* key) const {
            if (_slots.empty()) return false;
            for (size_t slot = SlotOf(key);; slot = (slot + 1) & (_slots.size() - 1)) {
                if (_slots[slot] == key) return true;
                if (!_slots[slot]) return false;
            }
        }
        void Insert(const void* key) {
            if ((_count + 1) * 2 > _slots.size()) Grow();
            size_t slot = SlotOf(key);
            while (_slots[slot] && _slots[slot] != key) slot = (slot + 1) & (_slots.size() - 1);
            if (!_slots[slot]) ++_count;
            _slots[slot] = key;
        }

    private:
        size_t SlotOf(const void* key) const {
            const uint64_t hash = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15;
            return static_cast<size_t>(hash >> (64 - std::countr_zero(_slots.size())));
        }
        void Grow() {
            std::vector<const void*> old(std::max<size_t>(_slots.size() * 2, 32), nullptr);
            old.swap(_slots);
            _count = 0;
            for (const void* key : old) {
                if (key) Insert(key);
            }
        }

        std::vector<const void*> _slots;
        size_t _count = 0;
    };

    static Set& Types() {
        thread_local Set types;
        return types;
    }
};

}  // namespace Detail

/// What `dynamic_cast<T*>(component)` gives, cheaply for a final `T`, for the concrete types already met that are no
/// `T`, and for a component that is exactly a `T`.
template <class T>
T* CastComponent(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else if constexpr (std::is_final_v<T>) {
        // A cast to a final class is only a comparison of the type.
        return dynamic_cast<T*>(component);
    } else {
        if (!component) return nullptr;
        const std::type_info& type = typeid(*component);
        if constexpr (std::is_base_of_v<Component, T>) {
            // The same record means the same type; different records may still name one type, which the cast settles.
            if (&type == &typeid(T)) return static_cast<T*>(component);
        }
        if (Detail::NotCastable<T>::Holds(type)) return nullptr;
        T* cast = dynamic_cast<T*>(component);
        if (!cast) Detail::NotCastable<T>::Add(type);
        return cast;
    }
}

}  // namespace Engine
