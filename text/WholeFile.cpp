// ReadWholeFile, WriteWholeFile and the LibString members built on them.
#include "text/WholeFile.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/FileIO.h"
#include "string/LibString.h"

// Moves a file's content between disk and memory through PlatformFile, with -1 as the one failure
// result. LoadFromFile and SaveToFile build on the two functions and reduce their counts to a
// bool.
int ReadWholeFile(const char* path, char** bufferOut) {
  if (!bufferOut) return -1;
  PlatformFile file;
  if (!file.OpenForReading(path)) return -1;
  int64_t size = file.GetSize();
  // The count is 32-bit signed: a larger file cannot be represented.
  if (size < 0 || size > std::numeric_limits<int32_t>::max()) return -1;
  auto count = static_cast<size_t>(size);
  // Owned here until the read has succeeded, so a short read frees it and leaves *bufferOut alone.
  std::unique_ptr<char[]> buffer(new char[count + 1]);
  if (!file.ReadExact(buffer.get(), count)) return -1;
  buffer[count] = '\0';
  *bufferOut = buffer.release();
  return static_cast<int>(count);
}

int WriteWholeFile(const char* path, const void* data, int length) {
  if (!data || length < -1) return -1;
  size_t count = length == -1 ? std::strlen(static_cast<const char*>(data))
                              : static_cast<size_t>(length);
  // Checked before the file is opened, so oversized text does not truncate an existing file.
  if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    return -1;
  }
  PlatformFile file;
  if (!file.OpenForWriting(path)) return -1;
  bool written = file.WriteExact(data, count);
  // Closed even after a failed write; either failure gives -1.
  bool closed = file.Close();
  return written && closed ? static_cast<int>(count) : -1;
}

bool LibString::LoadFromFile(const char* path) {
  char* buffer = nullptr;
  int count = ReadWholeFile(path, &buffer);
  if (count < 0) return false;
  std::unique_ptr<char[]> owned(buffer);
  // PrepareLength is reached only after a successful read, so a failed load leaves the string as
  // it was.
  std::memcpy(PrepareLength(count), owned.get(), static_cast<size_t>(count));
  return true;
}

bool LibString::SaveToFile(const char* path) const {
  // WriteWholeFile refuses null data, hence the substitute for a null text.
  const char* text = GetText() ? GetText() : "";
  return WriteWholeFile(path, text, GetLength()) != -1;
}
