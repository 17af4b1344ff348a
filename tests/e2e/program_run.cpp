// The end-to-end run: processes are started with fork and exec, each test on its own Xvfb (its
// number chosen by the server through -displayfd), so parallel tests never share a desktop.
#include "tests/e2e/program_run.h"

#include "game/files/settings_scrambler.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int ScreenshotBytes = 18 + 800 * 600 * 4;
constexpr int ScreenshotWaitMs = 30000;
const char* const PresentedFramesLog = "presented_frames.log";  // one line per frame, by the preloaded logger
constexpr int PollMs = 50;
// Long enough that a press the program took has shown its effect even on a loaded machine, so that
// pressing again cannot act twice.
constexpr int RepressMs = 10000;
const char* const LauncherName = "Welcome to QUARVEL";
const char* const GameWindowName = "^QUARVEL$";

long NowMs() {
  using namespace std::chrono;
  return long(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Files a run writes into the program folder, left out of the copy.
bool WrittenByARun(const fs::path& relative) {
  const std::string name = relative.filename().string();
  return name.rfind("screenshot", 0) == 0 || name == "scores.txt" || name == "quarvel.cfg" ||
         name == PresentedFramesLog || name.find(".tmp") != std::string::npos;
}

void CopyProgramFolder(const fs::path& source, const fs::path& target) {
  fs::create_directories(target);
  for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = fs::relative(it->path(), source);
    if (WrittenByARun(relative)) continue;
    if (it->is_directory()) {
      fs::create_directories(target / relative);
    } else {
      fs::copy_file(it->path(), target / relative, fs::copy_options::overwrite_existing);
    }
  }
}

// The xdotool key names of a press, in the order they go down.
std::vector<std::string> KeyNames(const std::string& keys) {
  std::vector<std::string> names;
  std::istringstream split(keys);
  for (std::string name; split >> name;) names.push_back(name);
  return names;
}

// The frame's area shows the picture, all but 1 % of its pixels.
bool ShowsPicture(const Frame& frame, const Frame& picture, Area area) {
  return frame.width == picture.width && frame.height == picture.height &&
         CountDiffering(frame, picture, area) < area.width * area.height / 100;
}

}  // namespace

bool HoldsStoredSettings(const fs::path& programFolder) {
  std::ifstream in(programFolder / "mosk" / "quarvel.cfg", std::ios::binary);
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return stored.size() >= 2 && (unsigned char)stored[0] == ScrambledSettingsMagic[0] &&
         (unsigned char)stored[1] == ScrambledSettingsMagic[1];
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  for (long deadline = NowMs() + timeoutMs;; std::this_thread::sleep_for(std::chrono::milliseconds(PollMs))) {
    if (condition()) return true;
    if (NowMs() >= deadline) return false;
  }
}

std::string ReadLineWithin(int fd, int timeoutMs) {
  std::string line;
  pollfd readable = {fd, POLLIN, 0};
  char c;
  for (long deadline = NowMs() + timeoutMs, left = timeoutMs; left > 0; left = deadline - NowMs()) {
    if (poll(&readable, 1, int(left)) <= 0) continue;
    if (read(fd, &c, 1) != 1) return std::string();
    if (c == '\n') return line;
    line += c;
  }
  return std::string();
}

ProgramRun::ProgramRun(Edition edition, const fs::path& parent) : edition_(edition) {
  const bool main = edition == Edition::Main;
  const fs::path source = main ? QUARVEL_MAIN_DIR : QUARVEL_CLASSIC_DIR;
  if (parent.empty()) {
    char pattern[] = "/tmp/quarvel_e2e_XXXXXX";
    if (!mkdtemp(pattern)) return;
    folder_ = pattern;
  } else {
    folder_ = parent / source.filename();
    ownsFolder_ = false;
  }
  CopyProgramFolder(source, folder_);
}

ProgramRun::~ProgramRun() {
  Stop(program_);
  Stop(windowManager_);
  Stop(xserver_);
  std::error_code ignored;
  if (ownsFolder_ && !folder_.empty()) fs::remove_all(folder_, ignored);
}

pid_t ProgramRun::Spawn(const char* const* argv, bool program, const char* errorFile) {
  const std::string errorPath = errorFile ? (folder_ / errorFile).string() : "/dev/null";
  const std::string framesPath = (folder_ / PresentedFramesLog).string();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (program && chdir(folder_.c_str()) != 0) _exit(127);
  const int out = open("/dev/null", O_WRONLY), err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  dup2(err, 2);
  if (!display_.empty()) setenv("DISPLAY", display_.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // a test may ask for the disk driver
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), 1);
  if (program) {
    setenv("LD_PRELOAD", QUARVEL_FRAME_LOG_LIBRARY, 1);
    setenv("FRAME_LOG", framesPath.c_str(), 1);
  }
  execv(argv[0], const_cast<char* const*>(argv));
  _exit(127);
}

int ProgramRun::RunToEnd(const char* const* argv, int timeoutMs) {
  const pid_t pid = Spawn(argv, false, nullptr);
  if (pid <= 0) return -1;
  int status = 0;
  // Polled finely: helpers run for every key and picture, and most end within a few milliseconds.
  for (long deadline = NowMs() + timeoutMs; waitpid(pid, &status, WNOHANG) == 0;) {
    if (NowMs() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ProgramRun::SetEnvironment(const std::string& name, const std::string& value) {
  environment_.emplace_back(name, value);
}

// The window manager maps windows once it has framed and mapped a probe window of ours: it names
// itself on the root window before it does, and a program that maps its window in between may wait for
// it for ever.
bool ProgramRun::WaitForWindowManager() {
  const std::string deadline = std::to_string(StartUpDeadlineMs);
  const char* args[] = {QUARVEL_WINDOW_MANAGER_PROBE, deadline.c_str(), nullptr};
  return RunToEnd(args, StartUpDeadlineMs) == 0;
}

void ProgramRun::UseStandInWindowManager(const std::vector<std::string>& arguments) {
  standInArguments_ = arguments;
}

// The stand-in names a file it creates once it has taken the desktop.
bool ProgramRun::StartStandInWindowManager() {
  const fs::path ready = folder_ / "window_manager_ready";
  std::vector<std::string> words = {QUARVEL_STAND_IN_WINDOW_MANAGER, ready.string()};
  words.insert(words.end(), standInArguments_.begin(), standInArguments_.end());
  std::vector<const char*> args;
  for (const std::string& word : words) args.push_back(word.c_str());
  args.push_back(nullptr);
  windowManager_ = Spawn(args.data(), false, nullptr);
  return WaitUntil([&] { return fs::exists(ready); }, StartUpDeadlineMs);
}

bool ProgramRun::Start(bool windowManager) {
  int pipeFds[2];
  if (folder_.empty() || pipe(pipeFds) != 0) return false;
  const std::string fd = std::to_string(pipeFds[1]);
  // The classic edition presents its 800 x 600 picture scaled to the desktop: give it one of that size.
  const char* screen = edition_ == Edition::Main ? "1024x768x24" : "800x600x24";
  const char* xArgs[] = {QUARVEL_XVFB, "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", nullptr};
  xserver_ = Spawn(xArgs, false, nullptr);
  close(pipeFds[1]);
  const std::string number = ReadLineWithin(pipeFds[0], StartUpDeadlineMs);
  close(pipeFds[0]);
  if (number.empty()) return false;
  display_ = ":" + number;
  if (windowManager && !standInArguments_.empty()) {
    if (!StartStandInWindowManager()) return false;
    windowManagerRuns_ = true;
  } else if (windowManager) {
    const char* wmArgs[] = {QUARVEL_OPENBOX, nullptr};
    windowManager_ = Spawn(wmArgs, false, nullptr);
    if (!WaitForWindowManager()) return false;
    windowManagerRuns_ = true;
  }
  const std::string program = (folder_ / (edition_ == Edition::Main ? "trevolian" : "quarvel")).string();
  const char* programArgs[] = {program.c_str(), nullptr};
  program_ = Spawn(programArgs, true, "errors.txt");
  return program_ > 0;
}

void ProgramRun::KeysDown(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const char* args[] = {QUARVEL_XDOTOOL, "keydown", name.c_str(), nullptr};
    RunToEnd(args);
  }
}

void ProgramRun::KeysUp(const std::vector<std::string>& names) {
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    const char* args[] = {QUARVEL_XDOTOOL, "keyup", it->c_str(), nullptr};
    RunToEnd(args);
  }
}

void ProgramRun::Press(const std::string& keys, int holdMs) {
  const std::vector<std::string> names = KeyNames(keys);
  KeysDown(names);
  std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));  // how long the keys stay down
  KeysUp(names);
}

Frame ProgramRun::PressUntil(const std::string& keys, const std::function<bool(const Frame&)>& shows,
                             int timeoutMs) {
  const std::vector<std::string> names = KeyNames(keys);
  Frame found;
  for (long deadline = NowMs() + timeoutMs; found.Empty() && NowMs() < deadline && Running();) {
    KeysDown(names);
    found = WaitForFrame(shows, int(std::min<long>(RepressMs, deadline - NowMs())));
    KeysUp(names);
    if (found.Empty()) found = WaitForFrame(shows, 0);  // a press taken late: pressing again would act twice
  }
  return found;
}

Frame ProgramRun::PressUntilScreen(const std::string& keys, const std::string& picture, Area area,
                                   int timeoutMs) {
  const Frame shown = Picture(picture);
  if (shown.Empty()) return Frame();
  return PressUntil(keys, [&](const Frame& frame) { return ShowsPicture(frame, shown, area); }, timeoutMs);
}

bool ProgramRun::CloseThroughWindowManager(int* exitCode) {
  return WaitUntil(
      [&] {
        Press("alt+F4");
        return WaitForExit(RepressMs, exitCode);
      },
      ExitDeadlineMs);
}

bool ProgramRun::WaitForWindow(const std::string& namePattern, int timeoutMs) {
  const char* args[] = {QUARVEL_XDOTOOL, "search", "--onlyvisible", "--name", namePattern.c_str(), nullptr};
  return WaitUntil([&] { return RunToEnd(args) == 0; }, timeoutMs);
}

bool ProgramRun::WaitForWindowMade(const std::string& namePattern, int timeoutMs) {
  const char* args[] = {QUARVEL_XDOTOOL, "search", "--name", namePattern.c_str(), nullptr};
  return WaitUntil([&] { return RunToEnd(args) == 0; }, timeoutMs);
}

bool ProgramRun::WaitForKeyboardFocus(const std::string& namePattern, int timeoutMs) {
  const std::string command = std::string(QUARVEL_XDOTOOL) + " getwindowfocus getwindowname | grep -qE '" +
                              namePattern + "'";
  const char* args[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  return WaitUntil([&] { return RunToEnd(args) == 0; }, timeoutMs);
}

bool ProgramRun::AnswerLauncherWithEnter() {
  if (!WaitForWindow(LauncherName)) return false;
  // Keys go where the window manager puts the focus: Enter before the launcher has it would be lost.
  if (windowManagerRuns_ && !WaitForKeyboardFocus(LauncherName, StartUpDeadlineMs)) return false;
  // Enter is held until the launcher has gone and pressed again while it stays; the game window then
  // has a whole start-up deadline of its own.
  const std::vector<std::string> enter = {"Return"};
  const bool answered = WaitUntil(
      [&] {
        if (!WaitForWindow(LauncherName, 0) || !Running()) return true;  // it took the last press late
        KeysDown(enter);
        const bool gone = WaitUntil([&] { return !WaitForWindow(LauncherName, 0) || !Running(); }, RepressMs);
        KeysUp(enter);
        return gone;
      },
      StartUpDeadlineMs);
  return answered && WaitForWindow(GameWindowName);
}

Frame ProgramRun::Screenshot(const std::string& key) {
  // The program numbers its screenshots itself: a press it never saw writes nothing, so the next
  // file keeps its number, and one written late is taken by the next call.
  const int next = screenshots_ + 1;
  const fs::path file = folder_ / ("screenshot" + std::to_string(next) + ".tga");
  // Held until the file is written (the program waits for the keys to be let go after each one): a
  // short press falls between two frames of a slow program.
  const std::vector<std::string> keys = KeyNames("Shift_L " + key);
  // Keys pressed before its window is up never reach it: it has one once it presents frames.
  if (!WaitUntil([&] { return PresentedFrames() > 0; }, ScreenshotWaitMs)) return Frame();
  KeysDown(keys);
  std::error_code error;
  const bool written = WaitUntil(
      [&] { return fs::exists(file) && fs::file_size(file, error) >= uintmax_t(ScreenshotBytes); }, ScreenshotWaitMs);
  KeysUp(keys);
  if (!written) return Frame();
  screenshots_ = next;
  // It sees the keys go up only between two frames: a press made again before its next frame would look
  // to it like the same press held.
  const int presented = PresentedFrames();
  if (!WaitUntil([&] { return PresentedFrames() > presented; }, StartUpDeadlineMs)) return Frame();
  return ReadTga(file);
}

Frame ProgramRun::CaptureDesktop() {
  const fs::path file = folder_ / ("desktop" + std::to_string(++captures_) + ".bmp");
  const std::string command =
      std::string(QUARVEL_XWD) + " -root -silent -display " + display_ + " | " + QUARVEL_CONVERT +
      " xwd:- -alpha off -type TrueColor 'bmp3:" + file.string() + "'";
  const char* args[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  if (RunToEnd(args) != 0) return Frame();
  Frame frame = ReadBmp(file);
  fs::remove(file);
  return frame;
}

Frame ProgramRun::WaitForFrame(const std::function<bool(const Frame&)>& shows, int timeoutMs) {
  Frame found;
  WaitUntil(
      [&] {
        if (!Running()) {  // nothing more will show
          ReportEarlyEnd();
          return true;
        }
        Frame frame = edition_ == Edition::Main ? Screenshot() : CaptureDesktop();
        if (frame.Empty() || !shows(frame)) return false;
        found = std::move(frame);
        return true;
      },
      timeoutMs);
  return found;
}

Frame ProgramRun::WaitForScreen(const std::string& picture, Area area, int timeoutMs) {
  const Frame shown = Picture(picture);
  if (shown.Empty()) return Frame();
  return WaitForFrame([&](const Frame& frame) { return ShowsPicture(frame, shown, area); }, timeoutMs);
}

Frame ProgramRun::WaitForTitle(int timeoutMs) { return WaitForScreen("pres", TitleTopArea, timeoutMs); }

void ProgramRun::ReportEarlyEnd() {
  siginfo_t info = siginfo_t();
  waitid(P_PID, id_t(program_), &info, WEXITED | WNOHANG | WNOWAIT);
  const char* how = info.si_code == CLD_EXITED ? "exited with code" : "was ended by signal";
  std::fprintf(stderr, "the program %s %d before the awaited frame; it wrote:\n%s\n", how, info.si_status,
               ErrorOutput().c_str());
}

bool ProgramRun::Running() {
  if (program_ <= 0) return false;
  siginfo_t info = siginfo_t();
  // WNOWAIT: an ended program stays waitable, so WaitForExit still gets its code.
  return waitid(P_PID, id_t(program_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

void ProgramRun::SendSignal(int signal) {
  if (program_ > 0) kill(program_, signal);
}

bool ProgramRun::WaitForExit(int timeoutMs, int* exitCode) {
  return WaitUntil(
      [&] {
        int status = 0;
        if (program_ <= 0 || waitpid(program_, &status, WNOHANG) != program_) return false;
        program_ = -1;
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
      },
      timeoutMs);
}

int ProgramRun::PresentedFrames() const {
  std::ifstream in(folder_ / PresentedFramesLog);
  return int(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

std::string ProgramRun::ErrorOutput() const {
  std::ifstream in(folder_ / "errors.txt");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Frame ProgramRun::Picture(const std::string& name) const {
  if (edition_ == Edition::Main) return ReadBmp(fs::path(QUARVEL_MAIN_PICTURES) / (name + ".bmp"));
  return ReadBmp(folder_ / "gfx" / (name + ".bmp"));
}

void ProgramRun::Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}
