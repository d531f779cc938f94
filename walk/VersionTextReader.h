// The version lookup of one listed file over reads the caller makes: the
// first read is small, since most library texts declare their version near
// the top, and only a file whose key has not been settled by then is read
// on, in larger pieces. A file is read until its end (a read that gives
// nothing) or until the lookup is settled (the key and its value found, or
// the first NUL byte met), whatever size the file claimed when it was
// opened: a short read is not the end, and a file whose size shows as 0
// (as in /proc) is still read.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "text/FileVersion.h"

// The name of a file without its last extension: the stem its version key
// is made from.
inline std::string_view StemOf(const std::string& name) {
  return std::string_view(name).substr(0, name.rfind('.'));
}

// Bytes asked for by the first read of a file.
inline constexpr size_t VERSION_FIRST_READ = size_t{1} << 13;
// Bytes asked for by each further read.
inline constexpr size_t VERSION_NEXT_READ = size_t{1} << 16;

class VersionTextReader {
 public:
  VersionTextReader();

  // Looks up the version of a file whose name stem is `stem` (see
  // VersionScanner::Start), reading with `readSome(buffer, count)`, which
  // returns the bytes read, 0 at the end of the file, or a negative errno.
  // Returns 0, or the errno of a failed read or of a failed allocation
  // (ENOMEM); after a failure the version is empty.
  template <typename ReadSome>
  int Read(std::string_view stem, ReadSome&& readSome) {
    try {
      m_scanner.Start(stem);
      return ReadOn(readSome, VERSION_FIRST_READ);
    } catch (const std::bad_alloc&) {
      return Failed(ENOMEM);
    }
  }

  // Goes on with a lookup begun by Scanner().Start and fed its first bytes
  // by the caller (a batch reader that made the first read itself).
  template <typename ReadSome>
  int Continue(ReadSome&& readSome) {
    try {
      return ReadOn(readSome, VERSION_NEXT_READ);
    } catch (const std::bad_alloc&) {
      return Failed(ENOMEM);
    }
  }

  VersionScanner& Scanner() { return m_scanner; }
  const VersionScanner& Result() const { return m_scanner; }

 private:
  template <typename ReadSome>
  int ReadOn(ReadSome& readSome, size_t want) {
    for (;;) {
      int64_t got = readSome(m_buffer.get(), want);
      if (got < 0) return Failed(static_cast<int>(-got));
      if (got == 0) break;
      if (m_scanner.Feed(m_buffer.get(), static_cast<size_t>(got))) break;
      want = VERSION_NEXT_READ;
    }
    m_scanner.Finish();
    return 0;
  }
  int Failed(int error) noexcept;

  std::unique_ptr<char[]> m_buffer;
  VersionScanner m_scanner;
};
