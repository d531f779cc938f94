// POSIX implementation of PlatformFile.
#include "platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/Paths.h"

namespace {

// Opens, measures, reads, writes and closes files through raw POSIX descriptors. Both open methods
// close the current file first, so one object holds at most one descriptor, with kNoFile in m_file
// meaning none. Opening for reading also records the size, which GetSize then prefers to asking
// the system.
int AsDescriptor(FileHandle file) { return static_cast<int>(file); }

}  // namespace

bool PlatformFile::OpenNativeForReading(const char* nativePath) {
  Close();
  if (!nativePath) {
    errno = EINVAL;
    return false;
  }
  // O_NONBLOCK keeps open() itself from waiting for a FIFO's writer; the
  // fstat check below then refuses the FIFO before anything is read.
  int fd = open(nativePath, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  int error = 0;
  if (fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
  }
  if (error != 0) {
    close(fd);
    // Set after close, which may itself change errno.
    errno = error;
    return false;
  }
  m_file = fd;
  m_sizeAtOpen = static_cast<int64_t>(info.st_size);
  return true;
}

bool PlatformFile::OpenForWriting(const char* libraryPath) {
  Close();
  if (!libraryPath) return false;
  std::string path = ToNativePath(libraryPath);
  const int fd =
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd >= 0) m_file = fd;
  return fd >= 0;
}

int64_t PlatformFile::GetSize() const {
  // A file that grows after being opened for reading still reports its size at open.
  if (m_file != kNoFile && m_sizeAtOpen >= 0) return m_sizeAtOpen;
  struct stat info;
  if (m_file == kNoFile || fstat(AsDescriptor(m_file), &info) != 0) return -1;
  return static_cast<int64_t>(info.st_size);
}

int64_t ReadFromDescriptor(FileHandle file, void* buffer, size_t count) {
  char* next = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < count) {
    ssize_t got = read(AsDescriptor(file), next + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    // End of file gives a short count, not an error: asking 10 bytes of a 4-byte file returns 4.
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<int64_t>(done);
}

bool PlatformFile::WriteExact(const void* data, size_t count) {
  if (m_file == kNoFile) return false;
  const char* next = static_cast<const char*>(data);
  size_t done = 0;
  while (done < count) {
    ssize_t put = write(AsDescriptor(m_file), next + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    // Bytes from earlier rounds stay written when a later one fails.
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

bool PlatformFile::Close() {
  if (m_file == kNoFile) return true;
  const int fd = AsDescriptor(m_file);
  // Forgotten before close, so even a failed close is not repeated on a number the system may have
  // reused.
  m_file = kNoFile;
  m_sizeAtOpen = -1;
  return close(fd) == 0;
}
