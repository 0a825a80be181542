/*
 * Gathers the registration of the driver's command families, so that one call of AddAllCommands
 * fills a table. Each function adds its own commands and may add state sections or hooks, and the
 * table calls them later. A new family needs both a declaration and a call here.
 */
#pragma once

#include "tools/drive/command_table.h"

namespace Drive {

void AddFlowCommands(CommandTable& table);
void AddLaunchCommands(CommandTable& table);
void AddBootCommands(CommandTable& table);
void AddAdCommands(CommandTable& table);
void AddInputCommands(CommandTable& table);
void AddUiCommands(CommandTable& table);
void AddPlayerCommands(CommandTable& table);
void AddStateCommands(CommandTable& table);
void AddPictureCommands(CommandTable& table);
void AddLevelCommands(CommandTable& table);
void AddOutfitIconCommands(CommandTable& table);
void AddCourseCommands(CommandTable& table);
void AddBotCommands(CommandTable& table);
void AddBotWatchCommands(CommandTable& table);
void AddRideWatchCommands(CommandTable& table);
void AddMonkeyCommands(CommandTable& table);
void AddDuelCommands(CommandTable& table);
void AddTrailCommands(CommandTable& table);
void AddSoundCommands(CommandTable& table);
void AddCameraCommands(CommandTable& table);
void AddPrisonCommands(CommandTable& table);

// The order of calls is the order in which state sections run. Call it once for a table, since
// adding a name twice throws. The table must stay where it is for as long as its commands are
// used: the course family keeps a reference to it.
inline void AddAllCommands(CommandTable& table) {
    AddFlowCommands(table);
    AddLaunchCommands(table);
    AddBootCommands(table);
    AddAdCommands(table);
    AddInputCommands(table);
    AddUiCommands(table);
    AddPlayerCommands(table);
    AddBotCommands(table);
    AddBotWatchCommands(table);
    AddRideWatchCommands(table);
    AddDuelCommands(table);
    AddTrailCommands(table);
    AddStateCommands(table);
    AddPictureCommands(table);
    AddLevelCommands(table);
    AddOutfitIconCommands(table);
    AddCourseCommands(table);
    AddMonkeyCommands(table);
    AddSoundCommands(table);
    AddCameraCommands(table);
    AddPrisonCommands(table);
}

}  // namespace Drive
