// The programs' main(): hands the command line to WinMain and returns its result as the exit code.
#include <windows.h>

#include <string>

#include "platform/win32/windows/end_request.h"

int main(int argc, char** argv) {
  platform::EndOnSignals();
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWNORMAL);
}
