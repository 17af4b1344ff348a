// quarvel, the classic edition: runs the classic program. Its resources come from quarvel.rc, compiled
// into the program (by windres on Windows, as generated tables on Linux).
#include <windows.h>

#include "classic/program/classic_program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) { return RunClassicProgram(instance, show); }
