// Which way the next batch is read: file by file, or as one io_uring
// submission. Which costs less depends on the kernel, its mitigations and
// how busy the machine is (on one 2-core virtual machine kind the batches
// took about two thirds of the processor time of plain reads while the
// machine was busy, and more than twice it while it was quiet), so the
// listing measures both on its first batches and keeps the cheaper one.
// Plain reads come first, so a listing too small to finish the plain trial
// never sets up a ring at all.
//
// The measure is the process's processor time (user and system, the
// kernel's io_uring workers included) per file over a run of batches read
// one way, then a run read the other way; time spent waiting for a
// processor does not count, so a busy machine cannot distort it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "walk/FileListing.h"

class ReadPathChooser {
 public:
  // Batches read each way, measured, before the choice is made: plain
  // first, then the ring.
  static constexpr size_t TRIAL_BATCHES = 16;
  // Batches read through the ring between the two trials, not measured:
  // its first uses cost the kernel extra work (its worker threads start).
  static constexpr size_t WARM_UP_BATCHES = 4;

  // `cpuClock` gives the process's processor time in nanoseconds.
  ReadPathChooser(FileReading reading, uint64_t (*cpuClock)());

  // Whether the batch of `files` files that a reader starts now goes
  // through io_uring. Not thread-safe: the caller serialises the calls.
  bool UseRing(size_t files);

 private:
  enum class Phase { kPlainTrial, kRingWarmUp, kRingTrial, kChosen };
  FileReading m_reading;
  uint64_t (*m_cpuClock)();
  Phase m_phase = Phase::kPlainTrial;
  bool m_ring = false;   // the choice, once made
  size_t m_batches = 0;  // begun in this phase
  uint64_t m_files[2] = {0, 0};  // measured: read plain, through the ring
  uint64_t m_plainStart = 0;  // processor time when each trial began
  uint64_t m_plainEnd = 0;    // and when the plain one ended
  uint64_t m_ringStart = 0;
};
