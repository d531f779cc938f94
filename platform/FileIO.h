// Plain file access for the whole-file readers and writers.
//
// Paths are given in library form ("\" separators) and converted at this
// boundary; on Windows they are UTF-8 and reach the system as UTF-16, with
// the long-path prefix where the classic limit would cut them. Reading
// refuses anything that is not a regular file and opens without blocking, so
// a FIFO or a device can never hang a caller. A read or write that transfers
// fewer bytes than asked is a failure. On Windows files are opened with
// share modes that let others read, write, rename and delete them meanwhile,
// and no lock is held; sizes are 64-bit on both systems.
#pragma once

#include <cstddef>
#include <cstdint>

// The system's name for an open file: a descriptor on Linux, the value of a
// HANDLE on Windows. kNoFile names none on both.
using FileHandle = intptr_t;
inline constexpr FileHandle kNoFile = -1;

// Reads up to `count` bytes from the open file `file`, retrying after
// interruptions; fewer only at the end of the file. Returns the number read
// (0 at the end), -1 on an error with errno set.
int64_t ReadFromDescriptor(FileHandle file, void* buffer, size_t count);

// One open file, closed by the destructor at the latest. Not copyable.
class PlatformFile {
 public:
  PlatformFile() = default;
  ~PlatformFile();
  PlatformFile(const PlatformFile&) = delete;
  PlatformFile& operator=(const PlatformFile&) = delete;

  // Opens an existing regular file (a link to one counts) for reading;
  // false when it is missing, unreadable or not a regular file, with errno
  // set (EISDIR for a folder, EINVAL for another kind of file).
  bool OpenForReading(const char* libraryPath);
  // The same for a path in the system's own form, used as the bytes it is
  // (no separator mapping): a path the user or the system gave.
  bool OpenNativeForReading(const char* nativePath);
  // Creates the file or truncates an existing one for writing; false when
  // it cannot be created or opened.
  bool OpenForWriting(const char* libraryPath);
  bool IsOpen() const { return m_file != kNoFile; }
  // The open file, for readers that read it themselves; kNoFile when
  // closed. It stays owned by this object.
  FileHandle Descriptor() const { return m_file; }

  // The size in bytes of the open file (for reading: as found when it was
  // opened, which saves a second query); -1 when it cannot be queried.
  int64_t GetSize() const;
  // Reads exactly `count` bytes; false on an error or an early end of file.
  bool ReadExact(void* buffer, size_t count);
  // Reads up to `count` bytes, fewer only at the end of the file; returns
  // the number read (0 at the end), -1 on an error.
  int64_t ReadUpTo(void* buffer, size_t count);
  // Writes exactly `count` bytes; false when any of them was not written.
  bool WriteExact(const void* data, size_t count);
  // Closes the file; false when closing reported an error (for a file being
  // written this may be a late write failure). Closing twice is harmless.
  bool Close();

 private:
  FileHandle m_file = kNoFile;
  int64_t m_sizeAtOpen = -1;
};
