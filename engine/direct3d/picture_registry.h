// PictureRegistry: the live Direct3D pictures in creation order, so that the display can reload them all
// after its surfaces were lost. It outlives every picture that the program destroys before exit.
#pragma once
#include <stddef.h>

class KGraphicD3D;

namespace PictureRegistry {

void Add(KGraphicD3D* picture);
// Removes the first entry equal to picture; later entries move down one place.
void Remove(KGraphicD3D* picture);
size_t Count();
// Entry index, or null past the end.
KGraphicD3D* At(size_t index);

}  // namespace PictureRegistry
