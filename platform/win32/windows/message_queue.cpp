// The message queue: posted messages in order, deferred sent messages first, WM_QUIT once nothing is posted,
// then WM_PAINT from a window's dirty flag. GetMessageA sleeps in SDL's event wait instead of spinning.
#include "platform/win32/windows/message_queue.h"

#include <SDL.h>

#include <atomic>
#include <deque>
#include <set>

#include "platform/win32/windows/end_request.h"
#include "platform/win32/windows/sdl_event_translation.h"
#include "platform/win32/windows/sdl_session.h"
#include "platform/win32/windows/window_system.h"
#include "platform/win32/windows/x11_window_mapping.h"

namespace {

struct Queue {
  std::deque<MSG> posted;
  std::deque<MSG> sent;
  bool quitPosted = false;
  int quitCode = 0;
};

std::atomic<unsigned> messageWaitsBegun{0};

Queue& ThisThreadQueue() {
  static thread_local Queue queue;
  return queue;
}

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg = MSG();
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = SDL_GetTicks();
  GetCursorPos(&msg.pt);
  return msg;
}

void DispatchSentMessages() {
  Queue& q = ThisThreadQueue();
  while (!q.sent.empty()) {
    MSG msg = q.sent.front();
    q.sent.pop_front();
    if (platform::IsLiveWindow(msg.hwnd)) SendMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  }
}

bool Matches(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
  if (window && msg.hwnd != window) return false;
  if (filterMin == 0 && filterMax == 0) return true;
  return msg.message >= filterMin && msg.message <= filterMax;
}

// Takes (or, without remove, looks at) one message; false when nothing is waiting.
bool TakeMessage(LPMSG out, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  platform::PumpSdlEvents();
  DispatchSentMessages();
  Queue& q = ThisThreadQueue();
  for (auto it = q.posted.begin(); it != q.posted.end();) {
    if (it->hwnd && !platform::IsLiveWindow(it->hwnd)) {
      it = q.posted.erase(it);
      continue;
    }
    if (Matches(*it, window, filterMin, filterMax)) {
      *out = *it;
      if (remove) q.posted.erase(it);
      return true;
    }
    ++it;
  }
  if (q.quitPosted) {
    *out = MakeMessage(nullptr, WM_QUIT, WPARAM(q.quitCode), 0);
    if (remove) q.quitPosted = false;
    return true;
  }
  HWND dirty = platform::NextWindowNeedingPaint(window);
  if (dirty) {
    *out = MakeMessage(dirty, WM_PAINT, 0, 0);
    return true;
  }
  return false;
}

}  // namespace

namespace platform {

void QueueSentMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ThisThreadQueue().sent.push_back(MakeMessage(window, message, wParam, lParam));
}

void PumpSdlEvents() {
  if (!EnsureSdl()) return;
  RemindWindowManager();
  SDL_Event event;
  while (SDL_PollEvent(&event)) TranslateSdlEvent(event);
  // A signal's end request closes the window in front as its close box would, and so each box that the
  // way out still shows.
  static std::set<unsigned long> closed;  // each window once
  HWND newest = EndRequested() ? NewestWindow() : nullptr;
  if (newest && closed.insert(newest->madeAs).second) PostMessageA(newest, WM_CLOSE, 0, 0);
}

void ResetQueue() {
  Queue& q = ThisThreadQueue();
  q = Queue();
}

unsigned MessageWaitsBegun() { return messageWaitsBegun; }

}  // namespace platform

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && !platform::IsLiveWindow(window)) return FALSE;
  ThisThreadQueue().posted.push_back(MakeMessage(window, message, wParam, lParam));
  return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!platform::IsLiveWindow(window) || !window->proc) return 0;
  return window->proc(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  ThisThreadQueue().quitPosted = true;
  ThisThreadQueue().quitCode = exitCode;
}

BOOL PeekMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
  if (!msg) return FALSE;
  return TakeMessage(msg, window, filterMin, filterMax, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
  if (!msg) return FALSE;
  while (!TakeMessage(msg, window, filterMin, filterMax, true)) {
    ++messageWaitsBegun;
    // SDL's wait would read a MapNotify before the pump can complete that window's show.
    if (platform::AwaitingWindowManager()) {
      SDL_Delay(10);
      continue;
    }
    SDL_Event event;
    // Sleeps until SDL has an event; the time-out only bounds the wait for messages from other sources.
    if (SDL_WaitEventTimeout(&event, 100)) platform::TranslateSdlEvent(event);
  }
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}
