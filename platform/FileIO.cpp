// What an open file does the same way on every system: it stands on
// OpenNativeForReading and ReadFromDescriptor, which each system's file
// source defines.
#include "platform/FileIO.h"

#include <cerrno>

#include "platform/Paths.h"

PlatformFile::~PlatformFile() { Close(); }

bool PlatformFile::OpenForReading(const char* libraryPath) {
  if (!libraryPath) {
    Close();
    errno = EINVAL;
    return false;
  }
  return OpenNativeForReading(ToNativePath(libraryPath).c_str());
}

int64_t PlatformFile::ReadUpTo(void* buffer, size_t count) {
  if (m_file == kNoFile) return -1;
  return ReadFromDescriptor(m_file, buffer, count);
}

bool PlatformFile::ReadExact(void* buffer, size_t count) {
  return ReadUpTo(buffer, count) == static_cast<int64_t>(count);
}
