// The HUD bar and the large and small numbers drawn from the SpriteSheet.
#pragma once

// The HUD bar at the bottom of the screen with stage, whole seconds left, score and lives.
void DrawHud();

// A non-negative value in large digits, most significant first, 16 pixels apart from x.
void DrawNumber(int value, int x, int y);

// A non-negative value in small digits 4 pixels apart, or the extra-life popup for -1.
void DrawPopupNumber(int value, int x, int y);
