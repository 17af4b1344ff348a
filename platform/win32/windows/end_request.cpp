// The end asked for by SIGTERM, SIGINT or SIGHUP: noted by the handler, carried out by the message pump
// as a close of the shown windows, and by a watchdog when that close does not finish in time.
#include "platform/win32/windows/end_request.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <thread>

namespace platform {
namespace {

constexpr auto CloseGrace = std::chrono::seconds(3);

std::atomic<bool> endRequested{false};
int wakeWatchdog[2] = {-1, -1};

// Only async-signal-safe steps here.
extern "C" void NoteEndRequest(int) {
  endRequested.store(true);
  const char byte = 1;
  [[maybe_unused]] ssize_t written = write(wakeWatchdog[1], &byte, 1);
}

void Watchdog() {
  char byte = 0;
  while (read(wakeWatchdog[0], &byte, 1) != 1) {
  }
  std::this_thread::sleep_for(CloseGrace);
  _exit(0);
}

}  // namespace

void EndOnSignals() {
  static_assert(std::atomic<bool>::is_always_lock_free, "the handler needs a lock-free flag");
  if (pipe2(wakeWatchdog, O_CLOEXEC) != 0) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SDL would take SIGTERM and SIGINT for its own quit
  std::thread(Watchdog).detach();
  struct sigaction action = {};
  action.sa_handler = NoteEndRequest;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool EndRequested() { return endRequested.load(); }

}  // namespace platform
