// The checked output's descriptors on Linux: write(2) and /dev/null.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "cli/CheckedOutput.h"

namespace {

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
