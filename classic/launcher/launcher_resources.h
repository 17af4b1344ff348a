// The program's resources: the launcher dialog 101, its bitmap 106 and the icon group 107.
#pragma once

#include <cstddef>

// Registers the three resources with the layer; the picture bytes (a BMP file, the icon file) must
// outlive the program.
void RegisterLauncherResources(const void* bitmap, size_t bitmapSize, const void* icon, size_t iconSize);
