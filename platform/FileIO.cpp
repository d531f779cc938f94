// The reads of an open file that are the same on every system: they stand
// on ReadFromDescriptor, which each system's file source defines.
#include "platform/FileIO.h"

int64_t PlatformFile::ReadUpTo(void* buffer, size_t count) {
  if (m_file == kNoFile) return -1;
  return ReadFromDescriptor(m_file, buffer, count);
}

bool PlatformFile::ReadExact(void* buffer, size_t count) {
  return ReadUpTo(buffer, count) == static_cast<int64_t>(count);
}
