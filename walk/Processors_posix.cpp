// DefaultReaders on Linux: the process's CPU affinity; its CPU time.
#include <sched.h>
#include <time.h>

#include "walk/Processors.h"

int DefaultReaders() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return CPU_COUNT(&set) >= 2 ? 2 : 1;
}

uint64_t ProcessCpuNanoseconds() {
  struct timespec time;
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time) != 0) return 0;
  return static_cast<uint64_t>(time.tv_sec) * 1000000000u +
         static_cast<uint64_t>(time.tv_nsec);
}
