#pragma once

#include "core/game.h"

namespace Cragspire {

/// Asks the store once per start for a newer version, and has it installed.
class AppUpdateService : public Component {
public:
    static Ref<AppUpdateService> Instance() { return Shared<Slot>().instance; }

    void OnCreate() override;
    void OnStart() override { CheckForUpdate(); }
    void CheckForUpdate() { StartRoutine(UpdateIfAvailable()); }

private:
    struct Slot {
        Ref<AppUpdateService> instance;
    };

    static Task<> UpdateIfAvailable();
};

}  // namespace Cragspire
