// Bookkeeping of surface memory against budgets, so that the out-of-memory paths of surface creation
// can be reached (the test hook sets the budgets; by default memory is unlimited).
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace platform {

struct SurfaceMemoryBudget {
  int64_t videoBytes = -1;   // -1: unlimited
  int64_t systemBytes = -1;
};

SurfaceMemoryBudget& SurfaceBudget();
// False when the budget of that kind has not that much left.
bool ReserveSurfaceMemory(bool video, size_t bytes);
void ReleaseSurfaceMemory(bool video, size_t bytes);

}  // namespace platform
