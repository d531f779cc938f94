// Which way the next batch is read: file by file, or as one io_uring
// submission. Which costs less depends on the kernel, its mitigations and
// how busy the machine is (on one 2-core virtual machine kind the batches
// cost about two thirds of the processor time of plain reads with two
// readers, busy or quiet, while one reader alone on a quiet machine paid
// more than twice the plain reads' time for them), so the listing measures
// both on its first batches and keeps the cheaper one.
//
// The measure is the process's processor time (user and system, the
// kernel's io_uring workers included) per file over a run of batches read
// one way, then a run read the other way, with every reader at work as it
// will be afterwards. Time spent waiting for a processor does not count,
// so a busy machine cannot distort it. Batches are read a while after they
// begin, so each measured run follows a few unmeasured batches of its own
// way: no run is charged for the other way's batches still being read.
//
// A listing's first few dozen files are read plain and not measured: a
// listing that small is over before a ring would pay for its set-up.
#pragma once

#include <cstddef>
#include <cstdint>

#include "walk/FileListing.h"

class ReadPathChooser {
 public:
  // Batches read through the ring before anything is measured: its first
  // uses cost the kernel extra work (its worker threads start).
  static constexpr size_t WARM_UP_BATCHES = 16;
  // Unmeasured batches before each measured run, more than can be waiting
  // or being read at once.
  static constexpr size_t SETTLE_BATCHES = 16;
  // Batches in each measured run.
  static constexpr size_t TRIAL_BATCHES = 48;

  // `cpuClock` gives the process's processor time in nanoseconds. The
  // batches that hold the first `plainFilesFirst` files are read plain
  // before anything else.
  ReadPathChooser(FileReading reading, uint64_t (*cpuClock)(),
                  size_t plainFilesFirst = 0);

  // Whether the batch of `files` files that a reader starts now goes
  // through io_uring. Not thread-safe: the caller serialises the calls.
  bool UseRing(size_t files);

 private:
  FileReading m_reading;
  uint64_t (*m_cpuClock)();
  size_t m_plainFilesFirst;
  size_t m_smallFiles = 0;    // read plain before the trial
  size_t m_step = 0;          // of the trial; past its end: chosen
  size_t m_batches = 0;       // begun in this step
  uint64_t m_stepStart = 0;   // processor time when it began
  bool m_ring = false;        // the choice, once made
  uint64_t m_files[2] = {0, 0};  // measured: read plain, through the ring
  uint64_t m_cpu[2] = {0, 0};
};
