/*
 * Keeps one updater across scenes and, when started, asks the store for a newer version and begins
 * its immediate update.
 */
#include "services/store/app_update_service.h"

#include "services/back_ends/store_back_ends.h"

namespace Cragspire {

void AppUpdateService::OnCreate() {
    // A later instance leaves before it can replace the one in the slot or be kept across scenes.
    if (Instance()) {
        Destroy();
        return;
    }
    Shared<Slot>().instance = this;
    Object().KeepAcrossScenes();
}

Task<> AppUpdateService::UpdateIfAvailable() {
    Services::IUpdateProvider& updates = Shared<Services::IUpdateProvider>();
    try {
        // An error from either call ends the task quietly.
        if (co_await updates.IsUpdateAvailable()) co_await updates.StartImmediateUpdate();
    } catch (const Services::ProviderError&) {
        co_return;  // The next start asks again.
    }
}

}  // namespace Cragspire
