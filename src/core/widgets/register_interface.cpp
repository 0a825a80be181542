/*
 * Enters the interface components in the registry, in groups for widgets, window tools, platform
 * switches and the menu. Most go in by type alone; a few are given an explicit name.
 */
#include "core/widgets/register_interface.h"

#include "core/menu/console_request.h"
#include "core/menu/lang_menu.h"
#include "core/menu/menu_init.h"
#include "core/platform/platform_switches.h"
#include "core/widgets/button_shortcut.h"
#include "core/widgets/developer_tests.h"
#include "core/widgets/labels.h"
#include "core/widgets/on_enable.h"
#include "core/widgets/scroll_hint.h"
#include "core/window_tools/load_failure_notice.h"
#include "core/window_tools/window_effects.h"
#include "core/window_tools/window_openers.h"
#include "engine/content/registry.h"

namespace Cragspire {

void RegisterInterface(Registry& registry) {
    // ButtonAction is left out because it is abstract and cannot be created; its derived classes
    // stand here instead.
    registry.AddAll<UI::ButtonSoundClick, UI::ButtonShortcut, UI::ButtonUrl, UI::SaveButton, ButtonParentDisable,
                    UI::LocalizeText, PlatformTextSize, UI::DoOnEnable, UI::PlaySoundOnEnable, UI::StarsAnimation,
                    UI::Scroll::ScrollTutotial, TimeToCrash, TestFindMesh>();
    // LocalizeRichText is an alias of LocalizeText, so the type alone could not tell the two
    // apart. The explicit name gives the same class a second entry.
    registry.Add<UI::LocalizeRichText>("LocalizeRichText");
    registry.Add<UI::Scroll::ScrollView>("Scroll.ScrollView");

    registry.AddAll<UI::OpenWindowButton, UI::LoadFailureNotice, Hurdleland::OnEnableShowWindow, ShowOnTriggerEnter,
                    OpenCloseWindow, PauseGameInputOnEnable, WindowSound>();
    // Shares its class name with UI::OpenWindowButton above, and the qualified name keeps the two
    // entries distinct.
    registry.Add<Hurdleland::OpenWindowButton>("Hurdleland.OpenWindowButton");

    registry.AddAll<Platform::PlatformSpawner, Hurdleland::Platform::PlatformSpawnerInjected, Platform::PlatformEnabler,
                    Platform::MobileEnabler, Platform::WebBannerDisabler>();
    registry.AddAll<MenuInit, Lang_Menu, Services::DebugConsole::ConsoleRequest>();
}

}  // namespace Cragspire
