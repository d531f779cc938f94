// DefaultReaders on Windows: the process's affinity mask; its CPU time.
#include <windows.h>

#include <bit>

#include "walk/Processors.h"

// Answers both questions from the current process's own handle; when the system refuses, the
// fallback is one reader or a time of 0.
int DefaultReaders() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) {
    return 1;
  }
  return std::popcount(static_cast<unsigned long long>(process)) >= 2 ? 2 : 1;
}

uint64_t ProcessCpuNanoseconds() {
  FILETIME creation, exit, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel,
                       &user)) {
    return 0;
  }
  auto ticks = [](const FILETIME& time) {
    return (static_cast<uint64_t>(time.dwHighDateTime) << 32) |
           time.dwLowDateTime;
  };
  // The sum is in ticks: 3 of kernel and 2 of user time give 500 ns.
  return (ticks(kernel) + ticks(user)) * 100u;  // 100-ns ticks
}
