// quarvel, the classic edition: registers the resources compiled into it and runs the classic program.
#include <windows.h>

#include <cstddef>

#include "classic/launcher/launcher_resources.h"
#include "classic/program/classic_program.h"

extern const unsigned char LauncherBitmapBytes[];
extern const size_t LauncherBitmapBytesSize;
extern const unsigned char GameIconBytes[];
extern const size_t GameIconBytesSize;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  RegisterLauncherResources(LauncherBitmapBytes, LauncherBitmapBytesSize, GameIconBytes, GameIconBytesSize);
  return RunClassicProgram(instance, show);
}
