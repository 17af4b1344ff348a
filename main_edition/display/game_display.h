// The main edition's one display, and its set-up: OpenGL first, Direct3D when OpenGL is not accelerated.
#pragma once

#include "engine/display/display.h"

// Made by InitializeDdraw and used by every display call of the main edition; never deleted.
extern KDisplay* GameDisplay;

// Makes and opens GameDisplay full screen at 800 x 600 x 32, with the frame cap and a black background.
bool InitializeDdraw();
