// Threads and events behind HANDLEs. Handles are never reused, so a closed or bogus handle fails cleanly.
// Named events live in a process-local table: a name in use gives back the same event.
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <windows.h>

namespace {

// WaitForSingleObject and CloseHandle work on this base, so threads and events share one handle
// table.
struct KernelObject {
  virtual ~KernelObject() = default;
  // Waits up to milliseconds (INFINITE: no limit); true when the object was signalled.
  virtual bool Wait(DWORD milliseconds) = 0;
};

// The mutex guards signalled. Set wakes one waiter for an auto-reset event and all waiters for a
// manual-reset one.
struct Event : KernelObject {
  std::mutex mutex;
  std::condition_variable changed;
  bool signalled = false;
  bool manualReset = false;
  std::string name;

  void Set() {
    std::lock_guard<std::mutex> lock(mutex);
    signalled = true;
    if (manualReset) changed.notify_all();
    else changed.notify_one();
  }
  void Reset() {
    std::lock_guard<std::mutex> lock(mutex);
    signalled = false;
  }
  bool Wait(DWORD milliseconds) override {
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate is checked under the lock. A Set made before Wait is therefore not missed, and
    // spurious wakeups go back to waiting. A time-out of 0 simply polls.
    auto ready = [this] { return signalled; };
    if (milliseconds == INFINITE) changed.wait(lock, ready);
    else if (!changed.wait_for(lock, std::chrono::milliseconds(milliseconds), ready)) return false;
    // Auto-reset clears the signal on a successful wait. With several waiters, only one gets
    // through per Set.
    if (!manualReset) signalled = false;
    return true;
  }
};

// finished is manual-reset, so every waiter, and every wait made after the thread ends, returns at
// once. exitCode stays STILL_ACTIVE until the start routine returns.
struct Thread : KernelObject {
  Event finished;
  std::atomic<DWORD> exitCode{STILL_ACTIVE};
  std::atomic<int> priority{THREAD_PRIORITY_NORMAL};
  Thread() { finished.manualReset = true; }
  bool Wait(DWORD milliseconds) override { return finished.Wait(milliseconds); }
};

std::mutex tableMutex;
std::map<uintptr_t, std::shared_ptr<KernelObject>> handles;
std::map<std::string, std::weak_ptr<Event>> namedEvents;
// Raised by 4 before each use, so the first handle is 0x1004. Handles are never null and are never
// given out twice.
uintptr_t nextHandle = 0x1000;
std::atomic<DWORD> nextThreadId{1};
// 0 means no id yet. CreateThread's threads set theirs before running, and other threads get one
// the first time GetCurrentThreadId is called.
thread_local DWORD currentThreadId = 0;

HANDLE AddHandle(std::shared_ptr<KernelObject> object) {
  std::lock_guard<std::mutex> lock(tableMutex);
  nextHandle += 4;
  handles[nextHandle] = std::move(object);
  return reinterpret_cast<HANDLE>(nextHandle);
}

// This returns a shared_ptr copy, so the object stays alive for the caller even if CloseHandle
// removes the handle meanwhile.
std::shared_ptr<KernelObject> Find(HANDLE handle) {
  std::lock_guard<std::mutex> lock(tableMutex);
  auto it = handles.find(reinterpret_cast<uintptr_t>(handle));
  return it == handles.end() ? nullptr : it->second;
}

template <typename T>
std::shared_ptr<T> FindAs(HANDLE handle) {
  // A handle of the wrong kind, such as an event passed to SetThreadPriority, fails exactly like
  // an unknown handle.
  auto object = std::dynamic_pointer_cast<T>(Find(handle));
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

}  // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD,
                    LPDWORD threadId) {
  if (!start) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto thread = std::make_shared<Thread>();
  DWORD id = nextThreadId++;
  try {
    // The lambda holds its own shared_ptr, so the Thread outlives a closed handle. The thread is
    // detached and never joined.
    std::thread([thread, start, parameter, id] {
      currentThreadId = id;
      thread->exitCode = start(parameter);
      thread->finished.Set();
    }).detach();
  } catch (const std::system_error&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // The id is written only when a handle is returned.
  if (threadId) *threadId = id;
  return AddHandle(thread);
}

BOOL SetThreadPriority(HANDLE handle, int priority) {
  // Unprivileged Linux processes cannot raise a thread's priority; the value is kept and reported back.
  auto thread = FindAs<Thread>(handle);
  if (!thread) return FALSE;
  thread->priority = priority;
  return TRUE;
}

int GetThreadPriority(HANDLE handle) {
  auto thread = FindAs<Thread>(handle);
  // A bad handle gives 0x7FFFFFFF instead of a stored priority.
  return thread ? thread->priority.load() : 0x7FFFFFFF;
}

BOOL GetExitCodeThread(HANDLE handle, LPDWORD exitCode) {
  auto thread = FindAs<Thread>(handle);
  if (!thread || !exitCode) return FALSE;
  *exitCode = thread->exitCode;
  return TRUE;
}

DWORD GetCurrentThreadId(void) {
  if (!currentThreadId) currentThreadId = nextThreadId++;
  return currentThreadId;
}

// Finding an existing named event returns a new handle to it with ERROR_ALREADY_EXISTS. In that
// case manualReset and initialState are ignored. An expired weak entry counts as absent and is
// replaced below.
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
  std::shared_ptr<Event> event;
  {
    std::lock_guard<std::mutex> lock(tableMutex);
    if (name && *name) {
      auto existing = namedEvents.find(name);
      if (existing != namedEvents.end()) event = existing->second.lock();
    }
  }
  if (event) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return AddHandle(event);
  }
  event = std::make_shared<Event>();
  event->manualReset = manualReset != FALSE;
  event->signalled = initialState != FALSE;
  // An empty name is treated the same as no name, so the event is never shared.
  if (name && *name) {
    event->name = name;
    std::lock_guard<std::mutex> lock(tableMutex);
    namedEvents[name] = event;
  }
  SetLastError(ERROR_SUCCESS);
  return AddHandle(event);
}

BOOL SetEvent(HANDLE handle) {
  auto event = FindAs<Event>(handle);
  if (!event) return FALSE;
  event->Set();
  return TRUE;
}

BOOL ResetEvent(HANDLE handle) {
  auto event = FindAs<Event>(handle);
  if (!event) return FALSE;
  event->Reset();
  return TRUE;
}

// A thread handle waits for its thread to finish. An event handle follows Event::Wait, including
// auto-reset clearing.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  auto object = Find(handle);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return object->Wait(milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL CloseHandle(HANDLE handle) {
  std::shared_ptr<KernelObject> object;
  {
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = handles.find(reinterpret_cast<uintptr_t>(handle));
    if (it == handles.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    // The object is moved out so that dropping the last reference, and so destroying the object,
    // happens after tableMutex is released.
    object = std::move(it->second);
    handles.erase(it);
  }
  // A named event whose last handle went is forgotten with it: the table only holds weak references.
  return TRUE;
}
