// The checked, buffered standard output.
#include "cli/CheckedOutput.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kBufferSize = 64 * 1024;

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

// Opens /dev/null onto `fd`, which is closed.
void Park(int fd) {
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null < 0 || null == fd) return;
  dup2(null, fd);  // dup2 clears close-on-exec on the copy
  close(null);
}

}  // namespace

bool GuardStandardStreams() {
  const bool outputOpen = IsOpen(1);
  if (!outputOpen) Park(1);
  if (!IsOpen(2)) Park(2);
  return outputOpen;
}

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

void CheckedOutput::Drain() {
  size_t done = 0;
  while (done < m_used) {
    const ssize_t written = write(m_fd, m_buffer + done, m_used - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      m_error = written < 0 ? errno : EIO;  // no progress counts as failure
      break;
    }
    done += static_cast<size_t>(written);
  }
  m_used = 0;
}

int FinishOutput(CheckedOutput& out, int status) {
  const int error = out.Finish();
  if (error == 0) return status;
  if (error == EPIPE) return 0;  // the reader has all it wanted
  std::fprintf(stderr, "tarnlib: cannot write the listing: %s\n",
               std::strerror(error));
  return EXIT_WRITE_FAILED;
}
