// Everything about the stage's objects in one include: the list, animation, motion, the per-frame walk
// and the bonus spawners.
#pragma once

#include "game/objects/bonus_spawner.h"
#include "game/objects/object_animation.h"
#include "game/objects/object_list.h"
#include "game/objects/object_motion.h"
#include "game/objects/object_walk.h"
