#pragma once

// Every state of the player.

#include "character/states/ability_states.h"
#include "character/states/air_states.h"
#include "character/states/ground_states.h"
#include "character/states/ladder_state.h"
#include "character/states/pole_state.h"
#include "character/states/rail_state.h"
#include "character/states/swim_state.h"
#include "character/states/wall_states.h"
