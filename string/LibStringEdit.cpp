// LibString editing in place: insertion, removal and replacement of
// characters and texts, translation, trimming, and enclosing prefixes and
// suffixes.
//
// A `max` count means: 0 does nothing, a negative value has no limit, a
// positive m stops after m replacements. Byte-wise edits run over all
// nStringLength bytes in one pass without allocating; Insert, Replace and
// Enclose build a new string and assign it.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

#include "charset/CharClass.h"
#include "string/BlockRules.h"
#include "string/LibString.h"
#include "string/ShortCopy.h"
#include "string/TextSearch.h"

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

// The bytes of a set, looked up in one step. Built before the string
// changes, so a set that is (part of) the string's own text still means what
// it meant at the call.
class ByteSet {
 public:
  explicit ByteSet(const char* set) {
    for (const char* p = set; *p != '\0'; ++p) {
      const auto ch = static_cast<unsigned char>(*p);
      bits_[ch >> 6] |= uint64_t{1} << (ch & 63);
    }
  }
  // The terminator never belongs to a set.
  bool Has(unsigned char ch) const {
    return (bits_[ch >> 6] >> (ch & 63) & 1) != 0;
  }

 private:
  uint64_t bits_[4] = {};  // 256 bits, quicker to clear than 256 flags
};

// Index past the leading run of the set's bytes in the first `length`.
int LeadingRun(const char* text, int length, const ByteSet& set) {
  int start = 0;
  while (start < length && set.Has(static_cast<unsigned char>(text[start]))) {
    ++start;
  }
  return start;
}

// Index where the trailing run of the set's bytes starts.
int TrailingRun(const char* text, int length, const ByteSet& set) {
  int end = length;
  while (end > 0 && set.Has(static_cast<unsigned char>(text[end - 1]))) --end;
  return end;
}

// Moves the bytes from `from` up to `to` to `out`, puts the replacement
// after them, and returns where the writing goes on.
char* MoveThenPut(char* out, const char* from, const char* to,
                  const char* replacement, size_t replacementLength) {
  const auto run = static_cast<size_t>(to - from);
  MoveShortPiece(out, from, run);
  MoveShortPiece(out + run, replacement, replacementLength);
  return out + run + replacementLength;
}

// Replaces the `count` occurrences at `at` (in order, all inside `text`) in
// place by a longer replacement, from the last one back, so that nothing is
// overwritten before it is read. The block has room for the longer result.
void ReplaceKeptBackwards(char* text, int length, const char* const* at,
                          int count, size_t patternLength,
                          const char* replacement, size_t replacementLength) {
  char* out = text + length + count * (replacementLength - patternLength);
  const char* tail = text + length;
  for (int i = count - 1; i >= 0; --i) {
    const char* after = at[i] + patternLength;
    const auto run = static_cast<size_t>(tail - after);
    out -= run;
    MoveShortPiece(out, after, run);
    out -= replacementLength;
    MoveShortPiece(out, replacement, replacementLength);
    tail = at[i];
  }
}

}  // namespace

LibString& LibString::InsertBytes(int mode, int index, const char* text,
                                  int textLength) {
  if (textLength == 0) return *this;
  const int length = GetLength();
  ClampIndex(index);
  if (mode == 1 && index < length) ++index;
  const long long total = static_cast<long long>(length) + textLength;
  // The result has the area and header extras an assigned copy would have.
  // The block is kept when a fresh one would be of its class and the text
  // lies outside it; the terminator goes first, past everything the moves
  // read or write.
  if (!LiesInBlock(*this, text) && KeepBlockFor(*this, total)) [[likely]] {
    SetLength(static_cast<int>(total));
    char* const at = m_pszText + index;
    std::memmove(at + textLength, at, length - index);
    CopyShortPiece(at, text, static_cast<size_t>(textLength));
    return *this;
  }
  InsertIntoFreshBlock(index, text, textLength);
  return *this;
}

// The new block is filled before the old one goes, so that a text from the
// string itself is still there to read.
void LibString::InsertIntoFreshBlock(int index, const char* text,
                                     int textLength) {
  const int length = GetLength();
  const long long total = static_cast<long long>(length) + textLength;
  if (total > INT_MAX) throw std::bad_alloc();
  char* const old = m_pszText;
  AllocBuffer(static_cast<int>(total), false);
  std::memcpy(m_pszText, old, index);
  std::memcpy(m_pszText + index, text, textLength);
  std::memcpy(m_pszText + index + textLength, old + index, length - index);
  CopyHeaderExtras(old);
  FreeBuffer(old);
  SetLength(static_cast<int>(total));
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
  const ByteSet drop(set);
  SetLength(CompactBytes(m_pszText, GetLength(), [&drop](unsigned char b) {
    return drop.Has(b) ? -1 : b;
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
  const size_t patternLength = std::strlen(pattern);
  // An empty pattern occurs at the cursor without moving it, so only a
  // limit ends the replacing; without one nothing is replaced.
  if (patternLength == 0 && max < 0) return 0;
  const int length = GetLength();
  // Occurrences are looked for in the C text (up to a NUL inside), but
  // every byte after the last one is kept. First the count and the result's
  // length, then one block written once; the first occurrences found are
  // kept, so the writing pass searches again only past them.
  const char* const text = m_pszText;
  auto next = [&](const char* from) -> const char* {
    return FindInText(from, static_cast<size_t>(text + length - from), pattern,
                      patternLength);
  };
  constexpr int kKept = 128;
  const char* kept[kKept];
  int count = max;  // an empty pattern occurs `max` times at the start
  if (patternLength != 0) {
    count =
        FindAllInText(text, length, pattern, patternLength, max, kept, kKept);
  } else {
    std::fill_n(kept, std::min(count, kKept), text);
  }
  if (count == 0) return 0;
  const size_t replacementLength = std::strlen(replacement);
  const long long total =
      length + count * (static_cast<long long>(replacementLength) -
                        static_cast<long long>(patternLength));
  if (total <= 0) {  // as assigning an empty result: the string is emptied
    Empty();
    return count;
  }
  if (total > INT_MAX) throw std::bad_alloc();
  // Writes the result from `out` on, reading the text at `source`: the
  // runs between occurrences and the replacement after each.
  auto writeForward = [&](char* out, const char* source) {
    const char* cursor = source;
    for (int done = 0; done < count; ++done) {
      const char* at = done < kKept ? kept[done] : next(cursor);
      out = MoveThenPut(out, cursor, at, replacement, replacementLength);
      cursor = at + patternLength;
    }
    std::memmove(out, cursor, static_cast<size_t>(source + length - cursor));
  };
  // In place when the block's class has room for the result and neither the
  // pattern nor the replacement lies in it: left to right when the result is
  // no longer (the writing never overtakes the reading), right to left when
  // it is longer and every occurrence was kept.
  const bool longer = total > length;
  if (!LiesInBlock(*this, pattern) && !LiesInBlock(*this, replacement) &&
      (!longer || count <= kKept) && KeepBlockFor(*this, total)) {
    if (longer) {
      ReplaceKeptBackwards(m_pszText, length, kept, count, patternLength,
                           replacement, replacementLength);
    } else {
      writeForward(m_pszText, m_pszText);
    }
    SetLength(static_cast<int>(total));
    return count;
  }
  // Otherwise a new block, and the old one stays until the result is
  // written, since the pattern or the replacement may lie in it.
  char* const old = m_pszText;
  AllocBuffer(static_cast<int>(total), false);
  writeForward(m_pszText, old);
  CopyHeaderExtras(old);
  FreeBuffer(old);
  SetLength(static_cast<int>(total));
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
  // What each byte becomes: itself, the byte of `to` at the place of its
  // first occurrence in `from`, or -1 (dropped) past the end of `to`. Both
  // texts are read whole before the string changes: either may be its own.
  int mapped[256];
  for (int b = 0; b < 256; ++b) mapped[b] = b;
  bool seen[256] = {};
  for (int k = 0; from[k] != '\0'; ++k) {
    const auto b = static_cast<unsigned char>(from[k]);
    if (seen[b]) continue;
    seen[b] = true;
    mapped[b] = k < toLength ? static_cast<unsigned char>(to[k]) : -1;
  }
  const int kept = CompactBytes(
      m_pszText, GetLength(), [&mapped](unsigned char b) { return mapped[b]; });
  SetLength(kept);
  return kept;
}

// Trimming reads the whole set before it moves any character, so a set
// that lies in the string's own text still means what it meant at the call.
void LibString::TrimLeft(const char* set) {
  if (SafeLength(set) == 0) return;
  const ByteSet trimmed(set);
  const int length = GetLength();
  const int start = LeadingRun(m_pszText, length, trimmed);
  if (start == 0) return;
  std::memmove(m_pszText, m_pszText + start, length - start + 1);
  SetLength(length - start);
}

void LibString::TrimRight(const char* set) {
  if (SafeLength(set) == 0) return;
  SetLength(TrailingRun(m_pszText, GetLength(), ByteSet(set)));
}

void LibString::Trim(const char* set) {
  if (SafeLength(set) == 0) return;
  const ByteSet trimmed(set);
  const int length = GetLength();
  const int start = LeadingRun(m_pszText, length, trimmed);
  const int end =
      start == length ? length : TrailingRun(m_pszText, length, trimmed);
  std::memmove(m_pszText, m_pszText + start, end - start);
  SetLength(end - start);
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
