// The main edition's spine: start-up, the main loop and the shut-down.
#pragma once

// Start-up, main loop, shut-down; 0 on every path, and the settings are saved on every way out.
int GameMain();

// Releases input, the pictures, the sound effects and the music; the display stays.
void ShutdownGame();
