// The moving steps the player and the enemies share: a sideways step that stops at walls, and the
// ladder and rope tests and climbs, all on the object's truncated position.
#pragma once

struct GameObject;

// The frame's step at speed (pixels per ms), limited to MaxStep.
float LimitedStep(float speed);

// The two objects are in contact (IsNear of their truncated positions).
bool ObjectsTouch(const GameObject* a, const GameObject* b);

// The object's own cell is a rope.
bool IsOnRope(const GameObject* object);

// The object's bottom row is on a ladder and the cell over its head is not solid.
bool CanClimbUp(const GameObject* object);

// The cell below is a ladder, or the object hangs on a rope.
bool CanClimbDown(const GameObject* object);

// Moves step pixels left; against a wall it snaps onto the grid instead and returns false.
bool StepLeft(GameObject* object, float step);

// Moves step pixels right; against a wall it snaps onto the grid instead and returns false.
bool StepRight(GameObject* object, float step);

// Pulls x onto the nearby ladder's column.
void CentreOnColumn(GameObject* object);

// Climbs up by step (dir 3), stopping on the ladder's top when it leaves it.
void ClimbUpToTop(GameObject* object, float step);

// Climbs or drops down by step (dir 2), snapping onto a solid floor below.
void ClimbDown(GameObject* object, float step);
