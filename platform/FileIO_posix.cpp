// POSIX implementation of PlatformFile.
#include "platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/Paths.h"

PlatformFile::~PlatformFile() { Close(); }

bool PlatformFile::OpenForReading(const char* libraryPath) {
  Close();
  if (!libraryPath) return false;
  std::string path = ToNativePath(libraryPath);
  // O_NONBLOCK keeps open() itself from waiting for a FIFO's writer; the
  // fstat check below then refuses the FIFO before anything is read.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  m_fd = fd;
  m_sizeAtOpen = static_cast<int64_t>(info.st_size);
  return true;
}

bool PlatformFile::OpenForWriting(const char* libraryPath) {
  Close();
  if (!libraryPath) return false;
  std::string path = ToNativePath(libraryPath);
  m_fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return m_fd >= 0;
}

int64_t PlatformFile::GetSize() const {
  if (m_fd >= 0 && m_sizeAtOpen >= 0) return m_sizeAtOpen;
  struct stat info;
  if (m_fd < 0 || fstat(m_fd, &info) != 0) return -1;
  return static_cast<int64_t>(info.st_size);
}

int64_t ReadFromDescriptor(int fd, void* buffer, size_t count) {
  char* next = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < count) {
    ssize_t got = read(fd, next + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<int64_t>(done);
}

int64_t PlatformFile::ReadUpTo(void* buffer, size_t count) {
  if (m_fd < 0) return -1;
  return ReadFromDescriptor(m_fd, buffer, count);
}

bool PlatformFile::ReadExact(void* buffer, size_t count) {
  return ReadUpTo(buffer, count) == static_cast<int64_t>(count);
}

bool PlatformFile::WriteExact(const void* data, size_t count) {
  if (m_fd < 0) return false;
  const char* next = static_cast<const char*>(data);
  size_t done = 0;
  while (done < count) {
    ssize_t put = write(m_fd, next + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

bool PlatformFile::Close() {
  if (m_fd < 0) return true;
  int fd = m_fd;
  m_fd = -1;
  m_sizeAtOpen = -1;
  return close(fd) == 0;
}
