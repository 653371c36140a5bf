#pragma once
// Everything the match flows call of the engine, in the order a flow uses it.

#include "engine/FightLoop.h"
#include "engine/Finishes.h"
#include "engine/MatchState.h"
#include "engine/Moves.h"
#include "engine/Refereeing.h"
#include "engine/Tags.h"
#include "engine/Weapons.h"
