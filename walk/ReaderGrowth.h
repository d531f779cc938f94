// How many threads read files, chosen while the listing runs. On a local
// disk a file is read in microseconds and two readers keep up with the
// walk, so nothing changes. On a slow file system (a file server, FUSE)
// each file waits for round trips: the readers are then waiting, not
// working, and more of them keep more requests in flight. The readers grow
// (four times as many at each step) while the files read per second still
// grow by a tenth or more from one step to the next; two windows in a row
// without that end the growth. A cap bounds descriptors (each reader and
// each waiting batch holds a folder open) and memory. A slow file system
// is noticed after a few files, so the threads start then even in a
// listing's first files.
#pragma once

#include <cstddef>
#include <cstdint>

class ReaderGrowth {
 public:
  // The most reading threads, the caller's included.
  static constexpr int MOST_READERS = 64;
  // Readers that may set up a ring each; those beyond read file by file.
  static constexpr int FIRST_READERS = 2;
  // A mean wall time per file above this means the readers wait on the
  // file system: a cached local file takes a few microseconds, tens on a
  // machine busy with other work; one round trip of 0.1 ms per operation
  // makes some 400.
  static constexpr uint64_t SLOW_FILE_NANOSECONDS = 300'000;
  // The shortest measuring window, and the files it must hold: at least
  // WINDOW_FILES, and WINDOW_FILES_PER_READER for each reader, so that a
  // window of many readers is not decided by the few files that happened
  // to end in it.
  static constexpr uint64_t WINDOW_NANOSECONDS = 10'000'000;
  static constexpr uint64_t WINDOW_FILES = 16;
  static constexpr uint64_t WINDOW_FILES_PER_READER = 2;
  static constexpr int STEP = 4;
  static constexpr int MISSES_TO_STOP = 2;

  // `readers`: the threads reading now.
  explicit ReaderGrowth(int readers) : m_readers(readers) {}

  // Given the clock and the totals so far (files read, the readers' wall
  // time spent reading them), returns how many readers there should be
  // now; called by one thread, as often as it likes.
  int Readers(uint64_t now, uint64_t filesRead, uint64_t readNanoseconds);
  // The system refused a thread: the count stays where it is.
  void Refused(int readers) {
    m_readers = readers;
    m_done = true;
  }

 private:
  int m_readers;
  bool m_done = false;
  bool m_started = false;
  int m_misses = 0;
  uint64_t m_windowStart = 0;
  uint64_t m_filesAtStart = 0;
  uint64_t m_nanosAtStart = 0;
  double m_lastRate = 0;  // files per second in the window before a step
};
