/*
 * Carries out the rewarded continue: it leaves the pause, closes the game-over window and resumes
 * play, then respawns the player at the pane that the detector remembers.
 */
#include "special_levels/glass/level_init_9.h"

#include "engine/content/fields.h"
#include "levels/player/player_view.h"

namespace Cragspire {

void LevelInit_9::Describe(Fields& fields) {
    LevelInit::Describe(fields);
    fields.Required("_detector", _detector);
}

void LevelInit_9::ActivateAdBonus() {
    ScreenOutPause();
    CloseGameOverWindow();
    ResumePlay();
    if (BotSystem::TargetPoint* pane = _detector->CurrentGlassPairPoint()) {
        View().Respawn(pane->CurrentTargetPointData().TargetPosition(), pane->Object().Rotation());
    } else {
        // No pair has been reached yet, so the start point serves.
        View().Respawn(startPoint->Position(), startPoint->Rotation());
    }
}

}  // namespace Cragspire
