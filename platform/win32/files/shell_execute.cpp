// ShellExecuteA "open": starts xdg-open on the file with an argument vector (no shell), without waiting;
// a reaper thread collects the child so it leaves no zombie.
#include <shellapi.h>

#include <spawn.h>
#include <string.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "platform/win32/files/path_resolver.h"

extern char** environ;

namespace {

// ShellExecute's results: above 32 is success; these are its file-not-found and no-association codes.
const ULONG_PTR ShellStarted = 33;
const ULONG_PTR ShellFileNotFound = 2;
const ULONG_PTR ShellNoAssociation = 31;

}  // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, INT) {
  if (verb && strcmp(verb, "open") != 0) return reinterpret_cast<HINSTANCE>(ShellNoAssociation);
  std::string path = file ? platform::ResolvePath(file) : std::string();
  if (path.empty()) return reinterpret_cast<HINSTANCE>(ShellFileNotFound);
  if (path[0] == '-') path = "./" + path;  // never read as an option of xdg-open
  char program[] = "xdg-open";
  char* argv[] = {program, &path[0], nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0)
    return reinterpret_cast<HINSTANCE>(ShellNoAssociation);
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return reinterpret_cast<HINSTANCE>(ShellStarted);
}
