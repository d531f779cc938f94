// The checked output's descriptors on Windows. A C runtime descriptor gives
// the system handle, which is written with WriteFile, so no text-mode
// translation can touch the bytes whatever the descriptor's mode; NUL parks
// a closed descriptor.
#include <fcntl.h>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <cstdint>

#include "cli/CheckedOutput.h"
#include "platform/WideText.h"

namespace {

HANDLE HandleOf(int fd) {
  const intptr_t handle = _get_osfhandle(fd);
  // -2: the descriptor exists but the process has no such stream.
  if (handle == -1 || handle == -2) return INVALID_HANDLE_VALUE;
  return reinterpret_cast<HANDLE>(handle);
}

bool IsOpen(int fd) { return HandleOf(fd) != INVALID_HANDLE_VALUE; }

// Opens NUL onto `fd`, which is closed.
void Park(int fd) {
  const int null = _open("NUL", _O_RDWR | _O_BINARY | _O_NOINHERIT);
  if (null < 0 || null == fd) return;
  _dup2(null, fd);
  _close(null);
}

// The errno a POSIX write would give. A pipe whose reader went away fails
// with any of three codes, depending on the kind of pipe and on who closed
// it how (Wine gives ERROR_PIPE_NOT_CONNECTED for `| head`); all of them
// mean what EPIPE means. A handle not open for writing is refused.
int ErrnoOfWriteFailure(DWORD code) {
  if (code == ERROR_BROKEN_PIPE || code == ERROR_NO_DATA ||
      code == ERROR_PIPE_NOT_CONNECTED) {
    return EPIPE;
  }
  if (code == ERROR_INVALID_HANDLE || code == ERROR_ACCESS_DENIED) return EBADF;
  return ErrnoFromSystemError(code);
}

}  // namespace

bool GuardStandardStreams() {
  const bool outputOpen = IsOpen(1);
  if (!outputOpen) Park(1);
  if (!IsOpen(2)) Park(2);
  return outputOpen;
}

void CheckedOutput::Drain() {
  const HANDLE handle = HandleOf(m_fd);
  size_t done = 0;
  while (done < m_used && m_error == 0) {
    if (handle == INVALID_HANDLE_VALUE) {
      m_error = EBADF;
      break;
    }
    const DWORD part = static_cast<DWORD>(
        m_used - done < 0x40000000 ? m_used - done : 0x40000000);
    DWORD written = 0;
    if (!WriteFile(handle, m_buffer + done, part, &written, nullptr)) {
      m_error = ErrnoOfWriteFailure(GetLastError());
    } else if (written == 0) {
      m_error = EIO;  // no progress counts as failure
    }
    done += written;
  }
  m_used = 0;
}
