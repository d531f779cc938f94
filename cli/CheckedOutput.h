// Standard output for the program's texts, written through a buffer whose
// every write and final flush is checked, so that a full disk, a closed
// descriptor or any other write error is noticed and reported.
//
// A closed standard output must never become some other file: the program
// calls GuardStandardStreams() first, which parks /dev/null on descriptors
// 1 and 2 when they are closed (so nothing opened later takes their place)
// and remembers that output is impossible.
#pragma once

#include <cstddef>
#include <string_view>

#include "catalogue/ExitStatus.h"

// Makes sure descriptors 1 and 2 are open. Returns false when descriptor 1
// was closed: every CheckedOutput then fails with EBADF.
bool GuardStandardStreams();

class CheckedOutput {
 public:
  // Writes to descriptor `fd`; `closed` makes every write fail with EBADF.
  explicit CheckedOutput(int fd = 1, bool closed = false);
  ~CheckedOutput();  // drops what is left unflushed: call Finish()
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // Appends `text`; writes out whenever the buffer fills. After the first
  // failure everything further is dropped.
  void Write(std::string_view text);
  // Writes out the rest. Returns 0 when everything was written, else the
  // errno of the first failure (EPIPE for a reader that went away).
  int Finish();
  // The errno of the first failure so far; 0 when none.
  int Error() const { return m_error; }

 private:
  void Drain();

  int m_fd;
  int m_error = 0;
  char* m_buffer;
  size_t m_used = 0;
};

// Ends a run that wrote to `out`: flushes it and on failure prints
// "tarnlib: cannot write the listing: <reason>" and returns
// EXIT_WRITE_FAILED; a reader that closed the pipe ends quietly with 0.
// Otherwise returns `status`.
int FinishOutput(CheckedOutput& out, int status);
