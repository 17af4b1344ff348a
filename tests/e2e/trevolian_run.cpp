// The end-to-end run: processes are started with fork and exec, each test on its own Xvfb (its
// number chosen by the server through -displayfd), so parallel tests never share a desktop.
#include "trevolian_run.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The size of a complete 800 by 600 screenshot: the 18-byte TGA header plus four bytes per pixel.
// Screenshot waits until the file has reached it, so a file still being written is not read.
constexpr int ScreenshotBytes = 18 + 800 * 600 * 4;

// The steady clock, so the deadlines built from it do not move when the wall clock is changed.
long NowMs() {
  using namespace std::chrono;
  return long(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Files a run writes into the program folder, left out of the copy.
bool WrittenByARun(const fs::path& relative) {
  // Only the file name is matched, so such a file is left out at any depth of the folder.
  const std::string name = relative.filename().string();
  // Every numbered "screenshot…" file is caught by the prefix, and ".tmp" counts anywhere in the
  // name.
  return name.rfind("screenshot", 0) == 0 || name == "scores.txt" || name == "quarvel.cfg" ||
         name.find(".tmp") != std::string::npos;
}

}  // namespace

TrevolianRun::TrevolianRun() {
  // mkdtemp fills in the six X's in place; when it fails folder_ stays empty, which makes Start
  // return false and the destructor remove nothing.
  char pattern[] = "/tmp/trevolian_e2e_XXXXXX";
  if (mkdtemp(pattern)) folder_ = pattern;
  const fs::path source = QUARVEL_GAME_DIR;
  // A directory is visited before its contents, so create_directories has made each target
  // directory before its files are copied in.
  for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = fs::relative(it->path(), source);
    if (WrittenByARun(relative)) continue;
    if (it->is_directory()) {
      fs::create_directories(folder_ / relative);
    } else {
      fs::copy_file(it->path(), folder_ / relative, fs::copy_options::overwrite_existing);
    }
  }
}

// The program and the window manager are killed before the X server they are connected to.
TrevolianRun::~TrevolianRun() {
  Stop(program_);
  Stop(windowManager_);
  Stop(xserver_);
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

// The parent gets the child's pid, or -1 when fork fails, and returns at once. The child never
// returns: it execs, or leaves with code 127 when chdir or execv fails. Without errorFile the
// child's error output is discarded; with one it goes to that file in the folder, truncated first.
pid_t TrevolianRun::Spawn(const char* const* argv, bool inFolder, const char* errorFile) {
  // The path is built before the fork, so the child only uses a string already made.
  const std::string errorPath = errorFile ? (folder_ / errorFile).string() : "/dev/null";
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (inFolder && chdir(folder_.c_str()) != 0) _exit(127);
  // The program's standard output is always discarded.
  const int out = open("/dev/null", O_WRONLY), err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  dup2(err, 2);
  // display_ stays empty until Start has read the server's number, so the X server itself starts
  // without a DISPLAY from here.
  if (!display_.empty()) setenv("DISPLAY", display_.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // a test may ask for the disk driver
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  // Applied last and with overwrite, so a SetEnvironment value replaces any of the three variables
  // set above.
  for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), 1);
  execv(argv[0], const_cast<char* const*>(argv));
  _exit(127);
}

void TrevolianRun::SetEnvironment(const std::string& name, const std::string& value) {
  environment_.emplace_back(name, value);
}

bool TrevolianRun::Start(bool windowManager, const std::string& programName) {
  int pipeFds[2];
  // Once the X server is spawned, every later failure leaves it running; the destructor kills it.
  if (folder_.empty() || pipe(pipeFds) != 0) return false;
  // The child inherits the pipe by descriptor number, and -displayfd makes Xvfb write its display
  // number and a newline to that descriptor.
  const std::string fd = std::to_string(pipeFds[1]);
  const char* xArgs[] = {QUARVEL_XVFB, "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                         nullptr};
  xserver_ = Spawn(xArgs, false, nullptr);
  // With the parent's write end closed, the read loop sees end of file if the server ends without
  // writing, instead of blocking.
  close(pipeFds[1]);
  std::string number;
  char c;
  while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) return false;
  // For example the server writing "7\n" gives the display ":7".
  display_ = ":" + number;
  if (windowManager) {
    const char* wmArgs[] = {QUARVEL_OPENBOX, nullptr};
    windowManager_ = Spawn(wmArgs, false, nullptr);
    // A fixed half second for the window manager to come up; nothing checks that it has.
    Pause(500);
  }
  const std::string program = (folder_ / programName).string();
  const char* programArgs[] = {program.c_str(), nullptr};
  // ElapsedMs counts from here, just before the program is spawned.
  startedAtMs_ = NowMs();
  // The program runs inside the copied folder, and its error output goes to errors.txt, which
  // ErrorOutput reads.
  program_ = Spawn(programArgs, true, "errors.txt");
  return program_ > 0;
}

bool TrevolianRun::WaitForWindow(const std::string& titlePattern, int timeoutMs) {
  // Each attempt runs xdotool search to its end; it exits with 0 once a window name matches.
  // Attempts are 50 ms apart until the deadline.
  for (long deadline = NowMs() + timeoutMs; NowMs() < deadline; Pause(50)) {
    const char* args[] = {QUARVEL_XDOTOOL, "search", "--name", titlePattern.c_str(), nullptr};
    int status = 0;
    if (waitpid(Spawn(args, false, nullptr), &status, 0) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
      return true;
  }
  return false;
}

void TrevolianRun::Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void TrevolianRun::Press(const std::string& keys, int holdMs) {
  std::vector<std::string> names;
  std::istringstream split(keys);
  // For example "Shift_L F12" gives keydown Shift_L, keydown F12, the hold, then keyup F12 and
  // keyup Shift_L.
  for (std::string name; split >> name;) names.push_back(name);
  auto xdotool = [this](const char* action, const std::string& key) {
    const char* args[] = {QUARVEL_XDOTOOL, action, key.c_str(), nullptr};
    pid_t pid = Spawn(args, false, nullptr);
    int status = 0;
    // Each xdotool call is waited for, so the key events reach the desktop in order.
    waitpid(pid, &status, 0);
  };
  for (const std::string& name : names) xdotool("keydown", name);
  Pause(holdMs);
  for (auto it = names.rbegin(); it != names.rend(); ++it) xdotool("keyup", *it);
}

Frame TrevolianRun::Screenshot(const std::string& key) {
  // The counter is advanced before the press, so the file waited for is the next number after the
  // last one taken here.
  const fs::path file = folder_ / ("screenshot" + std::to_string(++screenshots_) + ".tga");
  Press("Shift_L " + key, 250);
  for (long deadline = NowMs() + 5000; NowMs() < deadline; Pause(50)) {
    std::error_code error;
    // The error_code overload keeps a file that vanishes between the two calls from throwing.
    if (fs::exists(file) && fs::file_size(file, error) >= uintmax_t(ScreenshotBytes)) return ReadTga(file);
  }
  return Frame();
}

bool TrevolianRun::Running() {
  if (program_ <= 0) return false;
  // Zeroed so that si_pid stays 0 when no child has changed state, which is what "still running"
  // is read from.
  siginfo_t info = siginfo_t();
  // WNOWAIT: an ended program stays waitable, so WaitForExit still gets its code.
  return waitid(P_PID, id_t(program_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

bool TrevolianRun::WaitForExit(int timeoutMs, int* exitCode) {
  for (long deadline = NowMs() + timeoutMs; NowMs() < deadline; Pause(20)) {
    int status = 0;
    // A successful wait reaps the program; program_ is cleared so that the destructor does not
    // kill that pid again. On time-out the program keeps running and the destructor kills it.
    // exitCode must not be null.
    if (program_ > 0 && waitpid(program_, &status, WNOHANG) == program_) {
      program_ = -1;
      *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return true;
    }
  }
  return false;
}

std::string TrevolianRun::ErrorOutput() const {
  // A missing errors.txt gives an empty string.
  std::ifstream in(folder_ / "errors.txt");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Before Start, startedAtMs_ is 0, so this is the time since the steady clock's epoch.
long TrevolianRun::ElapsedMs() const { return NowMs() - startedAtMs_; }

void TrevolianRun::Stop(pid_t& pid) {
  if (pid <= 0) return;
  // SIGKILL cannot be caught, and waitpid reaps the process so it does not stay a zombie; the pid
  // is reset so a later Stop does nothing.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}
