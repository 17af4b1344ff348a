// Programs started with fork and exec, ended with SIGTERM and then SIGKILL; the scratch program folder.
#include "tests/bench/startup_bench/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

namespace {

// Spawn points an argv array into the command's own strings and ends it with the null pointer
// execv needs. In the child, stdout and stderr go to /dev/null so the program's output stays out
// of the benchmark's. A failed chdir or execv ends the child with _exit(127), which skips the
// parent's exit handlers and buffered output. The parent gets the child's pid, or -1 when fork
// fails, which Started reports as false.
pid_t Spawn(const std::string& folder, const std::vector<std::string>& command) {
  std::vector<char*> args;
  for (const std::string& word : command) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
    // execv does no PATH search, so the command's first word must be the program's full path.
    execv(args[0], args.data());
    _exit(127);
  }
  return child;
}

}  // namespace

ProgramRun::ProgramRun(const std::string& folder, const std::vector<std::string>& command)
    : pid(Spawn(folder, command)) {}

// SIGTERM first, then up to 100 checks 10 ms apart (about one second) for the program to end; only
// a program still running after that gets SIGKILL and a blocking waitpid.
ProgramRun::~ProgramRun() {
  if (pid <= 0 || !Running()) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100 && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!Running()) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// waitpid with WNOHANG gives 0 while the child lives and nonzero once it is reaped or on error;
// any nonzero sets ended, so waitpid is never called again on a pid that may be reused.
bool ProgramRun::Running() {
  if (pid <= 0 || ended) return false;
  ended = waitpid(pid, nullptr, WNOHANG) != 0;
  return !ended;
}

// VmHWM is the resident high-water mark in kB: "VmHWM:\t  51234 kB" gives stol of "\t  51234 kB",
// which skips the blanks and stops at the space, so 51234. An unreadable file or a missing line
// gives 0.
long ProgramRun::PeakKilobytes() const {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Waits in 1 ms steps until xdotool exits, so the key has been sent before the caller goes on.
void ProgramRun::PressKey(const char* key) {
  ProgramRun xdotool("", {"/usr/bin/xdotool", "key", key});
  while (xdotool.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code keeps a failed removal from throwing out of the destructor; root is empty when
  // Copy never made a folder.
  if (!root.empty()) std::filesystem::remove_all(root, ignored);
}

bool ScratchFolder::Copy(const char* programFolder) {
  // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable array.
  char pattern[] = "/tmp/quarvel-bench-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::perror("cannot make a scratch folder");
    return false;
  }
  root = pattern;
  game = root / "game";
  std::error_code error;
  // The game folder does not exist yet, so the program folder's contents land directly in it. On
  // failure root is kept and the destructor removes it.
  std::filesystem::copy(programFolder, game, std::filesystem::copy_options::recursive, error);
  if (error) std::fprintf(stderr, "cannot copy %s: %s\n", programFolder, error.message().c_str());
  return !error;
}

std::filesystem::path BesideThisProgram(const char* name) {
  // /proc/self/exe links to this executable, so the path does not depend on the working directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}
