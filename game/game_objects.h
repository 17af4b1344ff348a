// Everything about the stage's objects in one include: the list, animation, motion, the per-frame walk
// and the bonus spawners.
#pragma once

#include "bonus_spawner.h"
#include "object_animation.h"
#include "object_list.h"
#include "object_motion.h"
#include "object_walk.h"
