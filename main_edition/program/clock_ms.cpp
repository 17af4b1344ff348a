// ClockMs over the layer's run-time clock, which counts wall-clock milliseconds as Windows' does.
#include <crt_win.h>

#include "main_edition/program/frame_time.h"

int ClockMs() { return int(CrtClock() * 1000 / CRT_CLOCKS_PER_SEC); }
