// The main edition's sound operations beyond those of platform_ops.h: the shut-down releases the
// effect players and the music player with these.
#pragma once

void FreeAllEffects();
void FreeMusic();
