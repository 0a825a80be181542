/*
 * Adds the level component types to the registry that the caller passes in. One public function
 * hands that registry to three local helpers, adds the bonus views itself, and then calls two
 * registrars declared in other headers. The helpers have internal linkage, so other source files
 * can't call them and register just a part by mistake. Types are named as template arguments, so
 * renaming or moving a class without changing its entry here breaks the build.
 */
#include "levels/register_levels.h"

#include "engine/content/registry.h"
#include "levels/checkpoint/in_game_shop_caller.h"
#include "levels/checkpoint/level_init.h"
#include "levels/checkpoint/prize_chest.h"
#include "levels/checkpoint/raising_lava.h"
#include "levels/choice/level_choice.h"
#include "levels/choice/panel_widgets.h"
#include "levels/choice/progress_widgets.h"
#include "levels/choice/purchase_widgets.h"
#include "levels/hud/interface_switches.h"
#include "levels/hud/screen_effects.h"
#include "levels/intro/camera_animator.h"
#include "levels/intro/level_present.h"
#include "levels/intro/lines_animation.h"
#include "levels/package/register_package.h"
#include "levels/player/controls.h"
#include "levels/player/legacy_camera_input.h"
#include "levels/player/player_view.h"
#include "levels/power_ups/bonus_window.h"
#include "levels/save_points/coin.h"
#include "levels/save_points/markers.h"
#include "levels/save_points/solo_coin.h"
#include "levels/speedrun/choose_level.h"
#include "levels/start/scene_resource_loader.h"
#include "levels/start/start_manager.h"
#include "levels/tools/level_tools.h"
#include "levels/windows/pause.h"
#include "levels/windows/result_windows.h"
#include "levels/world_objects/register_world_objects.h"

namespace Cragspire {
namespace {

// The directive lasts for this body alone. It makes names such as CoinParticleDetector, from
// Cragspire::Levels, usable without a prefix; Coin needs no help, as it lies directly in
// Cragspire.
void RegisterPlay(Registry& registry) {
    using namespace Levels;
    registry.AddAll<StartManager, SceneResourceLoader>();
    registry.AddAll<CameraAnimation::CameraAnimator, LevelPresent, UI::Levels::LinesAnimation>();
    registry.AddAll<PlayerView, DeadZoneTriggerHandler, DestroyOnDeadZone, DeadZoneToLayer, CameraSpeedSetter,
                    LegacyCameraInput>();
    registry.AddAll<GameInitiations::Level::LevelInit, InGameShopCaller, Prize_Chest, RaisingLava>();
    // SavePoint keeps its prefix because it is declared in Hurdleland, outside the namespaces
    // opened here.
    registry.AddAll<Coin, SoloCoin, CoinParticleDetector, Hurdleland::SavePoint, SavePos, SavePointsHolder,
                    SpawnPointHolder>();
    registry.AddAll<SpeedrunStart, SpeedrunTimer, DisableOnSpeedrun, EnableOnSpeedrun, EndSpeedrunMode, ChooseLevel>();
    registry
        .AddAll<FrameSetting, EnablerEditor, CoinAnimator, AnimationTag, LevelCallSetter, CleanupClimbup, BallReset>();
}

// Opening UI::Levels does not change what the prefix Levels:: means: it still names
// Cragspire::Levels, so the pause types are written with it.
void RegisterLevelInterface(Registry& registry) {
    using namespace UI::Levels;
    registry.AddAll<Levels::PauseController, Levels::PauseWindow, GameOverWindow, ManiacGameOverWindow, WinWindow,
                    EndWindow>();
    registry.AddAll<UI::HideInterface, DisableUIOnEnable, MOSSGATE::StrideKit::Fader, MOSSGATE::StrideKit::Flash>();
}

// Two namespaces are open at once here. A short name that both of them declare would be ambiguous
// and would need its prefix.
void RegisterLevelChoice(Registry& registry) {
    using namespace Tools;
    using namespace UI::Levels;
    registry.AddAll<ChooseLevelWindowBuilder, LevelInfoView, SelectedLevelView>();
    registry
        .AddAll<ButtonLevelProgressEnabler, ButtonLevelProgressEnablerLevelInfoInit, LevelProgressTextView,
                LevelProgressTextViewLevelInfoInit, ButtonResetLevelProgress, ButtonResetLevelProgressLevelInfoInit>();
    // The entries from UI, SceneLoader and Services are qualified, since opening UI::Levels does
    // not open UI itself.
    registry.AddAll<AccessEnabler, CanContinueChecker, EnableIfAlwaysAvailable, ProgressZoneOption, SpriteOption,
                    UI::LocalizeRichTextLevelInfoInit, UI::SendAnalyticsButtonLevelInfoInit,
                    SceneLoader::ButtonSceneLoaderLevelInfoInit, Services::AbTestLevelInfo>();
    registry.AddAll<UI::OnBuySoundPlayerLevelInfoInit, Services::BuyButtonLevelInfoInit,
                    Services::ItemPriceTextViewLevelInfoInit, Services::ShopItemEnablerLevelInfoInit>();
}

}  // namespace

void RegisterLevels(Registry& registry) {
    RegisterPlay(registry);
    RegisterLevelInterface(registry);
    RegisterLevelChoice(registry);
    registry.AddAll<Bonus::BonusWindow, Bonus::BonusTrialShopView, Bonus::BonusShopView, Bonus::BonusRewardView>();
    // These two take the same registry and keep their own lists, so their types need no includes
    // here.
    RegisterWorldObjects(registry);
    RegisterPackage(registry);
}

}  // namespace Cragspire
