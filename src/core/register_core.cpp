/*
 * Adds the core's component types to the registry, then passes the same registry on so that the
 * scene tools and the interface can add theirs. Most types go in by type alone, in groups by
 * subject, and the scene loaders that share a class name are given explicit names. A new component
 * of the core needs its header included here and its type added to one of the groups.
 */
#include "core/register_core.h"

#include "core/boot/application_on_paused.h"
#include "core/boot/full_load.h"
#include "core/boot/service_load_view.h"
#include "core/input/mobile_ui.h"
#include "core/input/pc_ui.h"
#include "core/remote_config/ab_components.h"
#include "core/remote_config/service_settings.h"
#include "core/save/clear_saves_button.h"
#include "core/save/save_notice.h"
#include "core/scene_loaders/button_scene_loader.h"
#include "core/scene_loaders/package_scene_loader.h"
#include "core/scene_loaders/scene_loaders.h"
#include "core/scene_tools/register_scene_tools.h"
#include "core/settings/slider_settings_setter.h"
#include "core/settings/sound_holder.h"
#include "core/settings/volume_setter.h"
#include "core/transitions/transition.h"
#include "core/transitions/transition_manager.h"
#include "core/widgets/register_interface.h"
#include "core/windows/waiter.h"
#include "core/windows/window_manager.h"
#include "engine/content/registry.h"

namespace Cragspire {

void RegisterCore(Registry& registry) {
    using namespace SceneLoadModule::TransitionSystem;
    registry.AddAll<FullLoad, Services::ApplicationOnPaused, Shop::SceneLoaderWithCondition, UI::ServiceLoadView,
                    Save::ClearSavesButton, Save::SaveNotice>();
    registry.AddAll<Services::ServiceSettings, Services::AbObjectEnabler, AbObjectSpawner, AbPlatformEnabler, AbTest>();
    registry.AddAll<Settings::SoundHolder, Settings::VolumeSetter, ListenerSetter, UI::SliderSettingsSetter>();
    registry.AddAll<WindowManager, WindowInfo, Waiter, UI::PCUI, Input::MobileUI, Input::InputButton>();
    registry.AddAll<SceneLoader::TransitionManager, Transition, TransitionSettings, SizeOffsetAnimator,
                    ButtonSceneLoader, AbSceneLoader>();
    // All three classes are called `SceneLoader` and differ only by namespace, so each is
    // registered under a prefixed name that tells it apart.
    registry.Add<Scene::SceneLoader>("Cragspire.SceneLoader");
    registry.Add<Hurdleland::SceneLoader>("Hurdleland.SceneLoader");
    registry.Add<MOSSGATE::StrideKit::SceneLoader>("StrideKit.SceneLoader");
    // These two keep their own lists, so a new scene tool or widget is added there and not above.
    RegisterSceneTools(registry);
    RegisterInterface(registry);
}

}  // namespace Cragspire
