// The classic stage transitions: curtain loops that run their own frames until the panels are shut
// or open, taking no window message meanwhile.
#pragma once

#include <ddraw.h>

// Set before a curtain move is wanted; each loop does nothing unless it is set, and clears it.
extern int CurtainPending;

inline constexpr int CurtainPanelHeight = 300;
inline constexpr float CurtainHoldMsClassic = 1500.0f;

// Closes the panels over the current picture (the objects keep moving, the music fades at a stage
// end); BackgroundSurface then holds the shut panels.
void CloseCurtain();

// Holds the shut panels for 1.5 s, then opens them over the stage surface, which BackgroundSurface
// holds afterwards. The caller keeps the stage surface.
void OpenCurtain(IDirectDrawSurface* stage);
