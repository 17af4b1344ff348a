// Everything about the stage's objects in one include: the list, animation, motion, the per-frame walk
// and the bonus spawners.
#pragma once

#include "objects/bonus_spawner.h"
#include "objects/object_animation.h"
#include "objects/object_list.h"
#include "objects/object_motion.h"
#include "objects/object_walk.h"
