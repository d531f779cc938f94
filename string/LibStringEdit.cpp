// LibString editing in place: insertion, removal and replacement of
// characters and texts, translation, trimming, and enclosing prefixes and
// suffixes.
//
// A `max` count means: 0 does nothing, a negative value has no limit, a
// positive m stops after m replacements. Byte-wise edits run over all
// nStringLength bytes in one pass without allocating; Insert, Replace and
// Enclose build a new string and assign it.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "string/LibString.h"
#include "charset/CharClass.h"

namespace {

// Rewrites the first `length` bytes of `text`, keeping each byte that `map`
// maps to 0-255 (as that byte) and dropping each it maps to -1. Returns the
// number of bytes kept.
template <typename Map>
int CompactBytes(char* text, int length, Map map) {
  int kept = 0;
  for (int i = 0; i < length; ++i) {
    const int mapped = map(static_cast<unsigned char>(text[i]));
    if (mapped >= 0) text[kept++] = static_cast<char>(mapped);
  }
  return kept;
}

// Overwrites each byte that `matches` accepts by `newCh`, at most `max`
// times when max is positive. Returns how many were overwritten.
template <typename Match>
int OverwriteBytes(char* text, int length, char newCh, int max, Match matches) {
  int count = 0;
  for (int i = 0; i < length && (max < 0 || count < max); ++i) {
    if (!matches(static_cast<unsigned char>(text[i]))) continue;
    text[i] = newCh;
    ++count;
  }
  return count;
}

// True when the byte belongs to the set; the terminator never does.
bool InSet(const char* set, unsigned char ch) {
  return ch != 0 && std::strchr(set, ch) != nullptr;
}

}  // namespace

LibString& LibString::Insert(int mode, int index, const char* text) {
  const int textLength = SafeLength(text);
  if (textLength == 0) return *this;
  const int length = GetLength();
  ClampIndex(index);
  if (mode == 1 && index < length) ++index;
  LibString result;
  result.PrepareBuffer(length + textLength);
  std::memcpy(result.m_pszText, m_pszText, index);
  std::memcpy(result.m_pszText + index, text, textLength);
  std::memcpy(result.m_pszText + index + textLength, m_pszText + index,
              length - index);
  result.SetLength(length + textLength);
  return *this = result;
}

LibString& LibString::InsertChar(int mode, int index, char ch) {
  const char text[2] = {ch, '\0'};
  return Insert(mode, index, text);
}

LibString& LibString::Remove(char ch) {
  if (ch == '\0') return *this;
  const unsigned char drop = static_cast<unsigned char>(ch);
  SetLength(CompactBytes(m_pszText, GetLength(), [drop](unsigned char b) {
    return b == drop ? -1 : b;
  }));
  return *this;
}

LibString& LibString::RemoveChars(const char* set) {
  if (SafeLength(set) == 0) return *this;
  SetLength(CompactBytes(m_pszText, GetLength(), [set](unsigned char b) {
    return InSet(set, b) ? -1 : b;
  }));
  return *this;
}

LibString& LibString::RemoveClass(uint32_t mask) {
  SetLength(CompactBytes(m_pszText, GetLength(), [mask](unsigned char b) {
    return PassesClassMask(b, mask) ? -1 : b;
  }));
  return *this;
}

int LibString::ReplaceChar(char oldCh, char newCh, int max) {
  // Like Remove and CountChar, a NUL is never looked for.
  if (oldCh == '\0') return 0;
  const unsigned char target = static_cast<unsigned char>(oldCh);
  return OverwriteBytes(m_pszText, GetLength(), newCh, max,
                        [target](unsigned char b) { return b == target; });
}

int LibString::ReplaceClass(uint32_t mask, char newCh, int max) {
  return OverwriteBytes(
      m_pszText, GetLength(), newCh, max,
      [mask](unsigned char b) { return PassesClassMask(b, mask); });
}

int LibString::Replace(const char* pattern, const char* replacement, int max) {
  if (max == 0 || pattern == nullptr || replacement == nullptr) return 0;
  const int patternLength = SafeLength(pattern);
  // An empty pattern occurs at the cursor without moving it, so only a
  // limit ends the replacing; without one nothing is replaced.
  if (patternLength == 0 && max < 0) return 0;
  int found = FindText(pattern, 0);
  if (found < 0) return 0;
  LibString result;
  int cursor = 0;
  int count = 0;
  while (found >= 0 && (max < 0 || count < max)) {
    result.Append(m_pszText + cursor, found - cursor);
    result.Append(replacement);
    cursor = found + patternLength;
    ++count;
    found = FindText(pattern, cursor);
  }
  result.Append(m_pszText + cursor, GetLength() - cursor);
  *this = result;
  return count;
}

int LibString::ReplaceWithNumber(const char* pattern, int value) {
  LibString number;
  number.Format("%d", value);
  return Replace(pattern, number, -1);
}

int LibString::ReplaceWithNumber(const char* pattern, double value,
                                 int digits) {
  LibString format;
  format.Format("%%.%df", digits);
  LibString number;
  number.Format(format, value);
  return Replace(pattern, number, -1);
}

int LibString::ExpandTabs(int n) {
  const LibString pluses('+', n > 0 ? n : 0);
  return Replace("\t", pluses, -1);
}

int LibString::Translate(const char* from, const char* to) {
  if (SafeLength(from) == 0) return 0;
  const int toLength = SafeLength(to);
  // For each byte: -2 when it is not in `from`, else its first position.
  int position[256];
  std::fill(std::begin(position), std::end(position), -2);
  for (int k = 0; from[k] != '\0'; ++k) {
    int& slot = position[static_cast<unsigned char>(from[k])];
    if (slot == -2) slot = k;
  }
  const int kept = CompactBytes(m_pszText, GetLength(), [&](unsigned char b) {
    const int k = position[b];
    if (k == -2) return static_cast<int>(b);
    return k < toLength ? static_cast<unsigned char>(to[k]) : -1;
  });
  SetLength(kept);
  return kept;
}

void LibString::TrimLeft(const char* set) {
  if (SafeLength(set) == 0) return;
  const int length = GetLength();
  int start = 0;
  while (start < length && InSet(set, m_pszText[start])) ++start;
  if (start == 0) return;
  std::memmove(m_pszText, m_pszText + start, length - start + 1);
  SetLength(length - start);
}

void LibString::TrimRight(const char* set) {
  if (SafeLength(set) == 0) return;
  int end = GetLength();
  while (end > 0 && InSet(set, m_pszText[end - 1])) --end;
  SetLength(end);
}

void LibString::Trim(const char* set) {
  TrimLeft(set);
  TrimRight(set);
}

void LibString::TrimLeft(char ch) {
  const char set[2] = {ch, '\0'};
  TrimLeft(set);
}

void LibString::TrimRight(char ch) {
  const char set[2] = {ch, '\0'};
  TrimRight(set);
}

void LibString::Trim(char ch) {
  const char set[2] = {ch, '\0'};
  Trim(set);
}

// Without a set only spaces are trimmed, not tabs or line ends.
void LibString::TrimLeft() { TrimLeft(" "); }
void LibString::TrimRight() { TrimRight(" "); }
void LibString::Trim() { Trim(" "); }

void LibString::Enclose(bool add, const char* prefix, const char* suffix) {
  const int length = GetLength();
  const int prefixLength = SafeLength(prefix);
  const int suffixLength = SafeLength(suffix);
  // Both tests look at the string before any change; an empty prefix or
  // suffix always counts as present.
  const bool hasPrefix =
      prefixLength == 0 || (prefixLength <= length &&
                            std::memcmp(m_pszText, prefix, prefixLength) == 0);
  const bool hasSuffix =
      suffixLength == 0 ||
      (suffixLength <= length && std::memcmp(m_pszText + length - suffixLength,
                                             suffix, suffixLength) == 0);
  if (!add) {
    if (hasPrefix) Delete(0, prefixLength);
    if (hasSuffix) Delete(-1, suffixLength);
    return;
  }
  if (hasPrefix && hasSuffix) return;
  LibString result(hasPrefix ? "" : prefix);
  result.Append(m_pszText, length);
  if (!hasSuffix) result.Append(suffix, suffixLength);
  *this = result;
}

void LibString::Enclose(bool add, char prefix, char suffix) {
  const char prefixText[2] = {prefix, '\0'};
  const char suffixText[2] = {suffix, '\0'};
  Enclose(add, prefixText, suffixText);
}

void LibString::Quote(bool add) { Enclose(add, '"', '"'); }

bool LibString::RemovePrefix(const char* text, bool caseSensitive) {
  if (!StartsWith(text, caseSensitive)) return false;
  Delete(0, SafeLength(text));
  return true;
}

bool LibString::RemoveSuffix(const char* text, bool caseSensitive) {
  if (!EndsWith(text, caseSensitive)) return false;
  Delete(-1, SafeLength(text));
  return true;
}
