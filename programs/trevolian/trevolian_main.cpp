// The main edition's Windows entry: the game's result is the exit code; the arguments are not used.
#include <windows.h>

#include "main_edition/program/game_main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return GameMain(); }
