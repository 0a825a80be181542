#pragma once

#include "core/game.h"

namespace Cragspire::Settings {

inline constexpr std::string_view CameraSpeedKey = "camera_speed";
inline constexpr float DefaultCameraSpeed = 0.65F;
/// The ends of the settings' camera slider. A stored speed is read within them: a damaged one far beyond would spin
/// the view at the slightest touch of the mouse, and the player could not reach the slider to mend it.
inline constexpr float MinCameraSpeed = 0.1F;
inline constexpr float MaxCameraSpeed = 1.5F;

/// Announces changes of the settings, whose values are in the save store, and holds the mute state.
class GlobalSettings : public Tracked {
public:
    explicit GlobalSettings(World& world) {
        world.OnSceneActivated.Subscribe(this, [] { Mute(IsMuted()); });
    }

    /// Carries the key; listeners read the value again.
    static Event<const std::string&>& OnSettingsChanged() { return Shared<GlobalSettings>()._onSettingsChanged; }
    static Event<bool>& OnMuteSound() { return Shared<GlobalSettings>()._onMuteSound; }
    static bool IsMuted() { return Shared<GlobalSettings>()._isMuted; }

    static void Change(const std::string& key) { OnSettingsChanged().Raise(key); }
    static void Mute(bool isMuted) {
        Shared<GlobalSettings>()._isMuted = isMuted;
        OnMuteSound().Raise(isMuted);
    }

private:
    Event<const std::string&> _onSettingsChanged;
    Event<bool> _onMuteSound;
    bool _isMuted = false;
};

}  // namespace Cragspire::Settings
