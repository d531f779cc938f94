// File times and Unix times, the same arithmetic on every system.
#include "platform/FolderEnum.h"

namespace {
// Seconds from 1601-01-01 to 1970-01-01.
constexpr int64_t kEpochDifference = 11644473600;
constexpr int64_t kTicksPerSecond = 10000000;
}  // namespace

int64_t UnixTimeFromFileTime(uint64_t fileTime) {
  // Dividing while still unsigned brings even the largest input below 2^41, so the cast and
  // subtraction cannot overflow.
  return static_cast<int64_t>(fileTime / kTicksPerSecond) - kEpochDifference;
}

uint64_t FileTimeFromUnixTime(int64_t seconds, int64_t nanoseconds) {
  if (nanoseconds < 0 || nanoseconds >= 1000000000) return FILE_TIME_INVALID;
  int64_t sinceStart = 0;
  int64_t ticks = 0;
  // A negative sinceStart is a moment before 1601. For 0 seconds and 250 nanoseconds, ticks
  // becomes 116444736000000000 plus 2, the odd 50 nanoseconds being dropped.
  if (__builtin_add_overflow(seconds, kEpochDifference, &sinceStart) ||
      sinceStart < 0 ||
      __builtin_mul_overflow(sinceStart, kTicksPerSecond, &ticks) ||
      __builtin_add_overflow(ticks, nanoseconds / 100, &ticks)) {
    return FILE_TIME_INVALID;
  }
  return static_cast<uint64_t>(ticks);
}
