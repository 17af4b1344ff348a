// Conversions of numbers that come from the settings and stage-time files into the ints the game draws
// and counts with: a stored number far out of range ends at the range's edge instead of overflowing.
#pragma once

#include <cstdint>
#include <limits>

// value truncated toward zero, held to low..high (NaN gives low).
inline int TruncateWithin(double value, int low, int high) {
  if (!(value > low)) return low;
  if (value >= high) return high;
  return static_cast<int>(value);
}

// The same over the whole int range.
inline int TruncateToInt(double value) {
  return TruncateWithin(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// a + b held to the int32_t range.
inline int32_t AddWithin32(int32_t a, int64_t b) {
  const int64_t sum = a + b;
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(sum);
}
