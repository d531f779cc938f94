// The version a library file declares inside its own text.
//
// A file StrUtil.h (or StrUtil.cpp) declares its version as a definition of
// VERSION_STRUTIL followed by a double-quoted value. Only the part of the
// file before its first NUL byte is searched. The text is read in chunks of
// VERSION_CHUNK_SIZE bytes and never held whole, so the memory a lookup
// needs does not grow with the file: a binary file costs only the bytes up
// to its first NUL, a huge text file one chunk at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FileIO.h"

class LibString;

// Bytes read from a file at a time.
inline constexpr size_t VERSION_CHUNK_SIZE = size_t{1} << 16;
// The longest quoted value kept, in bytes of its literal: a value that runs
// on (an unterminated quote in a large file) is cut here, so one odd file
// cannot take memory in proportion to its size.
inline constexpr size_t VERSION_VALUE_LIMIT = size_t{1} << 20;

// Finds the first occurrence of "VERSION_" + the upper-cased file name (no
// folder, no last extension) in the file at `path`; when white space and
// then a double quote follow it, the quoted value (read with every literal
// option off) goes into `version` and the result is true. Otherwise
// `version` is empty and the result is false: the file cannot be read, the
// key does not occur, or no double quote follows it. `fileTitle` is scratch
// space that keeps the upper-cased name once the file was opened.
bool GetFileVersion(const char* path, LibString& version, LibString& fileTitle);

// The lookup of one file fed chunk by chunk, for readers that do their own
// input (the fast walk reads through descriptors relative to a folder).
// One object serves any number of files in turn and keeps its buffers, so
// a scan does not allocate per file.
class VersionScanner {
 public:
  // Starts a lookup for a file whose name without folder and last extension
  // is `stem`: the key is "VERSION_" + `stem` with a to z upper-cased.
  void Start(std::string_view stem);
  // The key of the current lookup.
  const std::string& Key() const { return m_key; }
  // Takes the next `size` bytes of the file. Returns true once the outcome
  // is known, when further bytes are not needed.
  bool Feed(const char* data, size_t size);
  // Ends the text (end of file) and settles the outcome.
  void Finish();
  // After Finish (or a Feed that returned true): whether the key and a
  // double quote after it were found, and the value (empty when not).
  bool Found() const { return m_found; }
  const std::string& Value() const { return m_value; }

 private:
  enum class Phase { kSearch, kSpaces, kLiteral, kDone };
  void SearchKey(const char* data, size_t size);
  void SkipSpaces(const char* data, size_t size);
  void CollectLiteral(const char* data, size_t size);
  void Conclude(bool quoted);

  Phase m_phase = Phase::kDone;
  std::string m_key;
  std::string m_carry;  // the last key-length - 1 bytes searched
  std::string m_raw;    // the literal as written, opening quote included
  std::string m_value;
  bool m_found = false;
};

// A VersionScanner with its own read buffer: one per reading thread.
class FileVersionReader {
 public:
  FileVersionReader();
  // Looks up the version of the open file `fd` (a descriptor on Linux, a
  // handle on Windows) whose name stem is `stem`
  // (see VersionScanner::Start), reading
  // at most `size` bytes (the size found at open; 0 reads nothing). True
  // when the file could be read to the point where the outcome is known;
  // false with `error` set to the errno of a failed read or of a failed
  // allocation (ENOMEM), the version then being empty.
  bool Read(FileHandle fd, std::string_view stem, uint64_t size, int& error);
  const VersionScanner& Result() const { return m_scanner; }

 private:
  std::unique_ptr<char[]> m_buffer;
  VersionScanner m_scanner;
};
