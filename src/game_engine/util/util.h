#pragma once

// The framework's utility functions: placing and finding display objects, coordinate spaces, angles and easing,
// time texts, random picks, array and map chores, type tests with the type-driven dispatch `applyFunc`, and small
// event chores. They keep no state: each works on its arguments, the tree they reach, a random source and a clock.

#include "game_engine/util/angles.h"
#include "game_engine/util/classes.h"
#include "game_engine/util/collections.h"
#include "game_engine/util/dispatch.h"
#include "game_engine/util/events.h"
#include "game_engine/util/geometry.h"
#include "game_engine/util/lookups.h"
#include "game_engine/util/placement.h"
#include "game_engine/util/random.h"
#include "game_engine/util/time.h"
