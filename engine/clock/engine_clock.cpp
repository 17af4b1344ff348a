// KClock over QueryPerformanceCounter; all millisecond arithmetic wraps modulo 2^32.
#include "engine/clock/engine_clock.h"

#include <windows.h>

namespace {

// Reading state shared by the calls: the counter's presence and frequency, the last millisecond
// reading, and the accumulated engine time.
bool hasCounter = false;
int64_t counterFrequency = 0;
uint32_t lastReading = 0;
uint32_t engineTime = 0;

}  // namespace

namespace KClock {

void Init() {
  LARGE_INTEGER frequency;
  // A zero or failed frequency sends every reading to timeGetTime.
  hasCounter = QueryPerformanceFrequency(&frequency) != FALSE && frequency.QuadPart > 0;
  counterFrequency = hasCounter ? frequency.QuadPart : 0;
  lastReading = GetMilliseconds();
}

uint32_t GetMilliseconds() {
  if (!hasCounter) return timeGetTime();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  // Truncated to 32 bits, so readings wrap. At a frequency of 10,000,000, a count of 25,000,000
  // gives 2500 ms.
  return uint32_t(count.QuadPart * 1000 / counterFrequency);
}

uint32_t GetGameTime() {
  uint32_t now = GetMilliseconds();
  // The unsigned subtraction gives the right step even across a wrap of the reading.
  engineTime += now - lastReading;
  lastReading = now;
  return engineTime;
}

void Resync() { lastReading = GetMilliseconds(); }

}  // namespace KClock
