// KClock: the engine's millisecond clock from the performance counter (the multimedia timer without one),
// and an engine time that skips the periods the displays explicitly leave out.
#pragma once
#include <stdint.h>

namespace KClock {

void Init();
uint32_t GetMilliseconds();
// Advances the engine time by the milliseconds since the previous reading and returns it.
uint32_t GetGameTime();
// Takes a new reading so that the time since the previous one is not added.
void Resync();

}  // namespace KClock
