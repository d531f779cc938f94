// GetFileVersion: the key search and literal read over the file's text part,
// fed one chunk at a time.
#include "text/FileVersion.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "charset/CharClass.h"
#include "platform/FileIO.h"
#include "platform/PathParts.h"
#include "string/LibString.h"
#include "text/Literal.h"

namespace {

bool IsSpace(char ch) {
  return PassesClassMask(static_cast<unsigned char>(ch), CLASS_SPACE);
}

// The first occurrence of `key` in `size` bytes at `data`; null when none.
const char* FindKey(const char* data, size_t size, const std::string& key) {
  const size_t at = std::string_view(data, size).find(key);
  return at == std::string_view::npos ? nullptr : data + at;
}

}  // namespace

void VersionScanner::Start(std::string_view stem) {
  m_key.assign("VERSION_");
  for (char ch : stem) {
    m_key += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  m_carry.clear();
  m_raw.clear();
  m_value.clear();
  m_found = false;
  m_phase = Phase::kSearch;
}

bool VersionScanner::Feed(const char* data, size_t size) {
  if (m_phase == Phase::kDone) return true;
  // Only the text before the first NUL counts: a NUL ends the text.
  const void* nul = std::memchr(data, '\0', size);
  size_t textSize = nul ? static_cast<const char*>(nul) - data : size;
  switch (m_phase) {
    case Phase::kSearch:
      SearchKey(data, textSize);
      break;
    case Phase::kSpaces:
      SkipSpaces(data, textSize);
      break;
    case Phase::kLiteral:
      CollectLiteral(data, textSize);
      break;
    case Phase::kDone:
      break;
  }
  if (nul) Finish();
  return m_phase == Phase::kDone;
}

void VersionScanner::Finish() {
  if (m_phase == Phase::kDone) return;
  Conclude(m_phase == Phase::kLiteral);
}

// Looks for the key in the carried tail of the previous chunk joined to the
// start of this one, then in this chunk; only the first occurrence counts.
void VersionScanner::SearchKey(const char* data, size_t size) {
  const size_t keySize = m_key.size();
  const size_t keep = keySize - 1;
  const size_t carried = m_carry.size();
  if (carried) {
    m_carry.append(data, std::min(size, keep));
    const char* hit = FindKey(m_carry.data(), m_carry.size(), m_key);
    if (hit) {
      size_t after = hit - m_carry.data() + keySize;
      m_phase = Phase::kSpaces;
      SkipSpaces(data + (after - carried), size - (after - carried));
      return;
    }
  }
  const char* hit = FindKey(data, size, m_key);
  if (hit) {
    size_t after = hit - data + keySize;
    m_phase = Phase::kSpaces;
    SkipSpaces(data + after, size - after);
    return;
  }
  // Keep the bytes that a key cut at this chunk's end may begin with.
  if (size >= keep) {
    m_carry.assign(data + size - keep, keep);
  } else {
    if (!carried) m_carry.append(data, size);
    if (m_carry.size() > keep) m_carry.erase(0, m_carry.size() - keep);
  }
}

void VersionScanner::SkipSpaces(const char* data, size_t size) {
  size_t at = 0;
  while (at < size && IsSpace(data[at])) ++at;
  if (at == size) return;  // the next chunk decides
  if (data[at] != '"') {
    Conclude(false);
    return;
  }
  m_phase = Phase::kLiteral;
  CollectLiteral(data + at, size - at);
}

// Collects the literal as written up to its closing quote. With every
// option off only a backslash before a line end changes the text, and
// nothing protects a quote, so the first quote after the opener ends it.
void VersionScanner::CollectLiteral(const char* data, size_t size) {
  size_t from = 0;
  if (m_raw.empty()) {
    m_raw += '"';
    from = 1;
  }
  const char* rest = data + from;
  size_t restSize = size - from;
  const void* quote = std::memchr(rest, '"', restSize);
  size_t take = quote ? static_cast<const char*>(quote) - rest + 1 : restSize;
  const size_t room =
      VERSION_VALUE_LIMIT - std::min(VERSION_VALUE_LIMIT, m_raw.size());
  if (take > room) {
    m_raw.append(rest, room);
    Conclude(true);
    return;
  }
  m_raw.append(rest, take);
  if (quote) Conclude(true);
}

// Reads the collected literal with the literal reader itself, so that its
// rules (line continuations, 0x1A, an unterminated end) apply unchanged.
void VersionScanner::Conclude(bool quoted) {
  m_phase = Phase::kDone;
  m_found = quoted;
  if (!quoted) return;
  const char* cursor = m_raw.c_str();
  int32_t length = ReadLiteral(&cursor, LITERAL_MEASURE, false, false, false,
                               nullptr, nullptr, false);
  m_value.assign(static_cast<size_t>(length) + 1, '\0');
  ReadLiteral(&cursor, m_value.data(), false, false, false, nullptr, nullptr,
              false);
  m_value.resize(static_cast<size_t>(length));
}

FileVersionReader::FileVersionReader()
    : m_buffer(new char[VERSION_CHUNK_SIZE]) {}

bool FileVersionReader::Read(FileHandle fd, std::string_view stem,
                             uint64_t size,
                             int& error) {
  try {
    m_scanner.Start(stem);
    uint64_t remaining = size;
    while (remaining > 0) {
      size_t want = static_cast<size_t>(
          std::min<uint64_t>(remaining, VERSION_CHUNK_SIZE));
      int64_t got = ReadFromDescriptor(fd, m_buffer.get(), want);
      if (got < 0) {
        error = errno;
        m_scanner.Start(stem);
        m_scanner.Finish();
        return false;
      }
      if (got == 0) break;  // the file shrank since it was opened
      if (m_scanner.Feed(m_buffer.get(), static_cast<size_t>(got))) break;
      remaining -= static_cast<uint64_t>(got);
    }
    m_scanner.Finish();
    return true;
  } catch (const std::bad_alloc&) {
    error = ENOMEM;
    m_scanner.Start(std::string_view());
    m_scanner.Finish();
    return false;
  }
}

bool GetFileVersion(const char* path, LibString& version,
                    LibString& fileTitle) {
  static thread_local FileVersionReader reader;
  bool found = false;
  version = "";
  PlatformFile file;
  if (!path || !file.OpenForReading(path)) return false;
  PathParts parts;
  SplitFileName(path, parts);
  int error = 0;
  int64_t size = file.GetSize();
  if (size < 0 || !reader.Read(file.Descriptor(), parts.szName,
                               static_cast<uint64_t>(size), error)) {
    return false;
  }
  fileTitle = reader.Result().Key().c_str() + std::strlen("VERSION_");
  found = reader.Result().Found();
  if (found) version = reader.Result().Value().c_str();
  return found;
}
