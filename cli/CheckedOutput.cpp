// The checked, buffered standard output: buffering and the end of a run.
// Writing out the buffer and guarding the standard descriptors are the
// operating system's part (CheckedOutput_posix.cpp, CheckedOutput_win32.cpp).
#include "cli/CheckedOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

CheckedOutput::CheckedOutput(int fd, bool closed)
    : m_fd(fd), m_error(closed ? EBADF : 0), m_buffer(new char[kBufferSize]) {}

CheckedOutput::~CheckedOutput() { delete[] m_buffer; }

void CheckedOutput::Write(std::string_view text) {
  while (!text.empty() && m_error == 0) {
    const size_t room = kBufferSize - m_used;
    const size_t part = text.size() < room ? text.size() : room;
    std::memcpy(m_buffer + m_used, text.data(), part);
    m_used += part;
    text.remove_prefix(part);
    if (m_used == kBufferSize) Drain();
  }
}

int CheckedOutput::Finish() {
  if (m_error == 0) Drain();
  return m_error;
}

int FinishOutput(CheckedOutput& out, int status) {
  const int error = out.Finish();
  if (error == 0) return status;
  if (error == EPIPE) return 0;  // the reader has all it wanted
  std::fprintf(stderr, "tarnlib: cannot write the listing: %s\n",
               std::strerror(error));
  return EXIT_WRITE_FAILED;
}
