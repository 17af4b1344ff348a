// Events (auto and manual reset, named), waits with time-outs, threads and the clocks.
#include <chrono>

#include "tests/platform/layer_fixture.h"

namespace {

// Signals the event it is given and returns 5, which the test reads back as the thread's exit
// code.
DWORD WINAPI SetEventAndEnd(LPVOID event) {
  SetEvent(static_cast<HANDLE>(event));
  return 5;
}

// Times one call of wait on the steady clock, passes its result out through result and returns the
// whole milliseconds elapsed, truncated.
long long MillisecondsOf(DWORD (*wait)(HANDLE, DWORD), HANDLE h, DWORD timeout, DWORD* result) {
  auto start = std::chrono::steady_clock::now();
  *result = wait(h, timeout);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(KernelObjects, AutoResetEventIsConsumedByOneWaitAndTimesOut) {
  HANDLE e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  ASSERT_NE(e, nullptr);
  DWORD result;
  long long waited = MillisecondsOf(WaitForSingleObject, e, 50, &result);
  EXPECT_EQ(result, WAIT_TIMEOUT);
  // 45 rather than 50 leaves room for timer granularity; 1000 catches a wait that ignored its
  // time-out.
  EXPECT_GE(waited, 45);
  EXPECT_LT(waited, 1000);
  SetEvent(e);
  EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
  // Auto-reset: the first satisfied wait reset the event, so the second times out.
  EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
  CloseHandle(e);
  // After the close the handle is stale: waiting on it fails and a second close returns FALSE.
  EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_FAILED);
  EXPECT_FALSE(CloseHandle(e));
}

TEST(KernelObjects, ManualResetEventStaysSignalledUntilReset) {
  HANDLE e = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
  ResetEvent(e);
  EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
  CloseHandle(e);
}

TEST(KernelObjects, NamedEventsShareOneObject) {
  HANDLE a = CreateEventA(nullptr, FALSE, FALSE, "ksoundev0");
  HANDLE b = CreateEventA(nullptr, FALSE, FALSE, "ksoundev0");
  // Creating an event with an existing name returns that object and sets ERROR_ALREADY_EXISTS.
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  HANDLE other = CreateEventA(nullptr, FALSE, FALSE, "ksoundev02");
  SetEvent(a);
  // A name that merely begins with the same text is a separate, unsignalled event.
  EXPECT_EQ(WaitForSingleObject(other, 0), WAIT_TIMEOUT);
  // Set through a and seen through b, so both handles name one object; this wait takes the
  // auto-reset signal.
  EXPECT_EQ(WaitForSingleObject(b, 0), WAIT_OBJECT_0);
  for (HANDLE h : {a, b, other}) CloseHandle(h);
}

TEST(KernelObjects, ThreadSignalsAndIsJoinedByWaitingOnItsHandle) {
  HANDLE e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  DWORD id = 0;
  HANDLE t = CreateThread(nullptr, 0, SetEventAndEnd, e, 0, &id);
  ASSERT_NE(t, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(SetThreadPriority(t, THREAD_PRIORITY_ABOVE_NORMAL));
  // The event proves the thread ran. Waiting on the thread's handle then returns once the thread
  // has ended, and its exit code can be read.
  EXPECT_EQ(WaitForSingleObject(e, 2000), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(t, &code));
  EXPECT_EQ(code, 5u);
  CloseHandle(t);
  CloseHandle(e);
}

TEST(KernelObjects, PerformanceCounterAndMillisecondTimerAdvanceTogether) {
  LARGE_INTEGER frequency, before, after;
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  // 10,000,000 ticks per second, so one tick is 100 ns.
  EXPECT_EQ(frequency.QuadPart, 10000000);
  QueryPerformanceCounter(&before);
  DWORD t0 = timeGetTime();
  // Time itself has to pass: until the millisecond timer has moved 20 on.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (timeGetTime() - t0 < 20 && std::chrono::steady_clock::now() < deadline) Sleep(1);
  QueryPerformanceCounter(&after);
  DWORD elapsed = timeGetTime() - t0;
  // Converts ticks to milliseconds: for example, 200,000 ticks * 1000 / 10,000,000 = 20. The
  // division truncates, and the two clocks are read at slightly different moments, so 19, not 20,
  // is the lower bound.
  long long counted = (after.QuadPart - before.QuadPart) * 1000 / frequency.QuadPart;
  EXPECT_GE(elapsed, 20u);
  EXPECT_GE(counted, 19);
  EXPECT_LT(counted, 1000);
  // The missing-counter hook makes QueryPerformanceFrequency fail; it is turned off again before
  // the test ends.
  test_hooks::SetPerformanceCounterMissing(true);
  EXPECT_FALSE(QueryPerformanceFrequency(&frequency));
  test_hooks::SetPerformanceCounterMissing(false);
}
