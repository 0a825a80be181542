#pragma once

#include "core/game.h"

namespace Cragspire::Services {

/// Tells services without a scene object that the application goes to the background (true) or returns.
class ApplicationOnPaused : public Component {
public:
    static Event<bool>& OnApplicationPaused() { return Shared<Events>().paused; }

    void OnCreate() override {
        Object().KeepAcrossScenes();
        World::Current().OnBackgroundChanged.Subscribe(this,
                                                       [](bool isPaused) { OnApplicationPaused().Raise(isPaused); });
    }

private:
    struct Events {
        Event<bool> paused;
    };
};

}  // namespace Cragspire::Services
