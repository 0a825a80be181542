#pragma once

#include <stdexcept>

#include "core/extensions/singleton.h"

namespace MOSSGATE::StrideKit {

/// A singleton that others count on.
template <class T>
class RequiredSingleton : public Hurdleland::Tools::Singleton<T> {
public:
    /// Throws when content has left it out.
    static T& Required() {
        if (T* found = T::instance()) return *found;
        throw std::runtime_error("the scene needs a " + std::string(TypeOf<T>().name));
    }
};

/// One that belongs to its level: each load of the scene brings a new one.
template <class T>
class LevelSingleton : public RequiredSingleton<T> {
    bool OutlivesScene() const final { return false; }
};

}  // namespace MOSSGATE::StrideKit
