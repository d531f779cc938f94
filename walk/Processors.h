// How many processors the listing may keep busy.
#pragma once

#include <cstdint>

// Reading threads by default: the processors this process may run on (its
// affinity, so `taskset -c 0` means one), at most two: beyond two the
// kernel's per-file work no longer spreads.
int DefaultReaders();

// The processor time (user and system) of the whole process so far, every
// thread included, in nanoseconds.
uint64_t ProcessCpuNanoseconds();
