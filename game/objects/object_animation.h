// The per-type animation rows of the SpriteSheet and the per-frame step that advances them.
#pragma once

#include "game/objects/object_list.h"

// Frame f of an object is the size x size square at (firstX + size x f, row + size x dir).
struct ObjectAnimationRow {
  int size;
  int row;
  int frames;  // the door and the spring: frames while open or triggered, else 1
  int firstX;
  float msPerFrame;
  bool loops;  // else the animation stays on its last frame
};

extern const ObjectAnimationRow ObjectAnimation[ObjectTypeCount];

constexpr int DoorOpenFrames = 7;
constexpr int SpringBounceFrames = 7;

// The frame count of the object's animation as it stands now.
int AnimationFrameCount(const GameObject& object);

// Advances every object's frame by the frame time and sets its SpriteSheet rectangle.
void AnimateObjects();
