// Test-only hooks for the classic edition's layer pieces: surface memory budgets, so the out-of-memory
// paths of DirectDraw can be reached; they change limits, never the layer's logic.
#pragma once
#include <stdint.h>

namespace test_hooks {

// Bytes of video and of system memory that surfaces may use in all; -1 is unlimited (the default).
void SetSurfaceMemoryBudget(int64_t videoBytes, int64_t systemBytes);

}  // namespace test_hooks
