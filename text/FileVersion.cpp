// GetFileVersion: key search and literal read over the file's text part.
#include "text/FileVersion.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/PathParts.h"
#include "string/LibString.h"
#include "charset/CharClass.h"
#include "text/Literal.h"

namespace {

// The part of a file before its first NUL byte, NUL-terminated. The buffer
// is not zero-filled first: each byte is written by a read.
struct TextPart {
  std::unique_ptr<char[]> data;
  size_t length = 0;
  size_t capacity = 0;

  // Makes room for `more` bytes after the text plus its terminator. The
  // room at least doubles (up to `most` bytes), so a long text is copied a
  // few times in all rather than once per read.
  void Reserve(size_t more, size_t most) {
    if (length + more + 1 <= capacity) return;
    capacity = std::max(length + more + 1, std::min(capacity * 2, most));
    std::unique_ptr<char[]> bigger(new char[capacity]);
    if (length) std::memcpy(bigger.get(), data.get(), length);
    data = std::move(bigger);
  }
};

// Reads the file up to its first NUL byte (or its end) into `part`. Reads
// are bounded by the size found at open, so a text file costs one read, and
// grow from 64 KiB so that a binary file is not read whole; false when the
// file cannot be opened or a read fails.
bool ReadTextPart(const char* path, TextPart& part) {
  PlatformFile file;
  if (!file.OpenForReading(path)) return false;
  int64_t remaining = file.GetSize();
  if (remaining < 0) return false;
  size_t chunk = size_t{1} << 16;
  const size_t most = static_cast<size_t>(remaining) + 1;
  part.Reserve(0, most);
  while (remaining > 0) {
    size_t want = std::min(chunk, static_cast<size_t>(remaining));
    part.Reserve(want, most);
    char* start = part.data.get() + part.length;
    int64_t got = file.ReadUpTo(start, want);
    if (got < 0) return false;
    const void* nul = std::memchr(start, '\0', static_cast<size_t>(got));
    if (nul) {
      part.length = static_cast<const char*>(nul) - part.data.get();
      break;
    }
    part.length += static_cast<size_t>(got);
    if (static_cast<size_t>(got) < want) break;  // the file shrank
    remaining -= got;
    if (chunk < (size_t{1} << 22)) chunk *= 2;
  }
  part.data[part.length] = '\0';
  return true;
}

// The name part of the path (no folder, no last extension) with a to z
// upper-cased; other bytes (UTF-8 names) stay as they are.
std::string UpperNamePart(const char* path) {
  PathParts parts;
  SplitFileName(path, parts);
  std::string result = parts.szName;
  for (char& ch : result) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return result;
}

// Reads the double-quoted value at `cursor` whole: measured first, then
// written into a buffer of exactly that size.
std::string ReadQuotedValue(const char* cursor) {
  int length = ReadLiteral(&cursor, LITERAL_MEASURE, false, false, false,
                           nullptr, nullptr, false);
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
  ReadLiteral(&cursor, buffer.data(), false, false, false, nullptr, nullptr,
              false);
  return std::string(buffer.data());
}

// Finds the first occurrence of `key` in `text`; when white space and then
// a double quote follow it, reads the quoted value into `value`.
bool FindQuotedValueAfterKey(const char* text, const char* key,
                             std::string& value) {
  const char* cursor = std::strstr(text, key);
  if (!cursor) return false;
  cursor += std::strlen(key);
  auto isSpace = [](char ch) {
    return PassesClassMask(static_cast<unsigned char>(ch), CLASS_SPACE);
  };
  while (isSpace(*cursor)) ++cursor;
  if (*cursor != '"') return false;
  value = ReadQuotedValue(cursor);
  return true;
}

}  // namespace

bool GetFileVersion(const char* path, LibString& version,
                    LibString& fileTitle) {
  TextPart text;
  std::string value;
  bool found = false;
  if (path && ReadTextPart(path, text)) {
    fileTitle = UpperNamePart(path).c_str();
    LibString key;
    key.Format("VERSION_%s", fileTitle.GetText());
    found = FindQuotedValueAfterKey(text.data.get(), key.GetText(), value);
  }
  version = value.c_str();
  return found;
}
