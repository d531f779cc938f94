// GetFileVersion: key search and literal read over the file's text part.
#include "text/FileVersion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "scan/PathParts.h"
#include "string/LibString.h"
#include "text/CharClass.h"
#include "text/Literal.h"

namespace {

// Reads the file up to its first NUL byte (or its end) into `text`. Reads
// are bounded by the size found at open, so a text file costs one read, and
// grow from 64 KiB so that a binary file is not read whole; false when the
// file cannot be opened or a read fails.
bool ReadTextPart(const char* path, std::string& text) {
  PlatformFile file;
  if (!file.OpenForReading(path)) return false;
  int64_t remaining = file.GetSize();
  if (remaining < 0) return false;
  size_t chunk = size_t{1} << 16;
  while (remaining > 0) {
    size_t want = std::min(chunk, static_cast<size_t>(remaining));
    size_t start = text.size();
    text.resize(start + want);
    int64_t got = file.ReadUpTo(&text[start], want);
    if (got < 0) return false;
    text.resize(start + static_cast<size_t>(got));
    const void* nul =
        std::memchr(text.data() + start, '\0', text.size() - start);
    if (nul) {
      text.resize(static_cast<const char*>(nul) - text.data());
      return true;
    }
    if (static_cast<size_t>(got) < want) return true;  // the file shrank
    remaining -= got;
    if (chunk < (size_t{1} << 22)) chunk *= 2;
  }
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
  std::string text;
  std::string value;
  bool found = false;
  if (path && ReadTextPart(path, text)) {
    fileTitle = UpperNamePart(path).c_str();
    LibString key;
    key.Format("VERSION_%s", fileTitle.GetText());
    found = FindQuotedValueAfterKey(text.c_str(), key.GetText(), value);
  }
  version = value.c_str();
  return found;
}
