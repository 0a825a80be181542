#pragma once

#include "core/game.h"

namespace Hurdleland::Tools {

/// Base of a component of which there is one. The first that is found stays; a later copy destroys its object.
template <class T>
class Singleton : public Component {
public:
    /// Null while the scene has no active one.
    static T* instance() {
        Ref<T>& known = Shared<Slot>().instance;
        if (!known) known = World::Current().Find<T>();
        return known.Get();
    }

    /// An override calls this first.
    void OnCreate() override {
        if (instance() != this) {
            Object().Destroy();
        } else if (OutlivesScene()) {
            Object().KeepAcrossScenes();
        }
    }

protected:
    /// False for one that belongs to its level.
    virtual bool OutlivesScene() const { return true; }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace Hurdleland::Tools
