// LibString searches, counts and comparisons. They read the characters as a
// C text: a NUL inside the string ends the text for them. Positions are
// indices from 0, and -1 means not found.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "charset/AsciiCase.h"
#include "charset/CharClass.h"
#include "string/LibString.h"

namespace {

// Index of `found` in `text`, or -1 for a null match.
int IndexOf(const char* text, const char* found) {
  return found != nullptr ? static_cast<int>(found - text) : -1;
}

// The 8 bytes of a word with A-Z turned into a-z, all at once: a byte is an
// upper-case letter when its low seven bits lie in 'A'..'Z' and its high
// bit is clear, and gets 0x20 added.
uint64_t FoldWord(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHigh = 0x8080808080808080ULL;
  const uint64_t low = word & ~kHigh;
  const uint64_t atLeastA = (low + (0x80 - 'A') * kOnes) & kHigh;
  const uint64_t aboveZ = (low + (0x80 - 'Z' - 1) * kOnes) & kHigh;
  const uint64_t upper = atLeastA & ~aboveZ & ~word;
  return word | (upper >> 2);
}

uint64_t LoadWord(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The folded difference at the first place where the n bytes of a and b
// differ with A-Z read as a-z, or 0. `*at` is that place (n when none).
int FoldedDifference(const char* a, const char* b, size_t n, size_t* at) {
  size_t i = 0;
  // Sixteen bytes at a time while they last: A-Z are the bytes whose value
  // less 'A' is below 26 (unsigned), and get 0x20 added.
  using Bytes16 = unsigned char __attribute__((vector_size(16)));
  for (; i + 16 <= n; i += 16) {
    Bytes16 x, y;
    std::memcpy(&x, a + i, sizeof x);
    std::memcpy(&y, b + i, sizeof y);
    const Bytes16 foldX = x + (reinterpret_cast<Bytes16>(x - 'A' < 26) & 0x20);
    const Bytes16 foldY = y + (reinterpret_cast<Bytes16>(y - 'A' < 26) & 0x20);
    const Bytes16 differ = reinterpret_cast<Bytes16>(foldX != foldY);
    uint64_t halves[2];
    std::memcpy(halves, &differ, sizeof halves);
    if ((halves[0] | halves[1]) != 0) break;
  }
  for (; i + 8 <= n; i += 8) {
    const uint64_t x = LoadWord(a + i);
    const uint64_t y = LoadWord(b + i);
    if (x != y && FoldWord(x) != FoldWord(y)) break;
  }
  for (; i < n; ++i) {
    const int difference = FoldAscii(static_cast<unsigned char>(a[i])) -
                           FoldAscii(static_cast<unsigned char>(b[i]));
    if (difference != 0) {
      *at = i;
      return difference;
    }
  }
  *at = n;
  return 0;
}

// CompareNoCaseAscii of the string's C text and `right`, a word at a time:
// the string's length bounds its side, so only `right` is measured.
int CompareNoCase(const char* left, int leftLength, const char* right) {
  const size_t rightLength = std::strlen(right);
  const size_t common = std::min(static_cast<size_t>(leftLength), rightLength);
  size_t at = 0;
  const int difference = FoldedDifference(left, right, common, &at);
  // A NUL inside the string ends its C text there: it is the shorter one.
  if (difference != 0) return left[at] == '\0' ? -1 : difference;
  return (left[common] != '\0') - (rightLength > common);
}

// True when the n bytes match under the case rule.
bool SameBytes(const char* a, const char* b, size_t n, bool caseSensitive) {
  if (caseSensitive) return std::memcmp(a, b, n) == 0;
  size_t at = 0;
  return FoldedDifference(a, b, n, &at) == 0;
}

}  // namespace

int LibString::Find(char ch, int start) const {
  if (start < 0) start = 0;
  if (start >= GetLength()) return -1;
  return IndexOf(m_pszText, strchr(m_pszText + start, ch));
}

int LibString::ReverseFind(char ch) const {
  return IndexOf(m_pszText, strrchr(m_pszText, ch));
}

int LibString::FindText(const char* text, int start) const {
  if (text == nullptr) return -1;
  if (start < 0) start = 0;
  if (start > GetLength()) return -1;
  return IndexOf(m_pszText, strstr(m_pszText + start, text));
}

int LibString::ReverseFindText(const char* text) const {
  int last = -1;
  for (int at = FindText(text, 0); at >= 0; at = FindText(text, at + 1)) {
    last = at;
  }
  return last;
}

int LibString::FindOneOf(const char* set) const {
  if (set == nullptr || *set == '\0') return -1;
  return IndexOf(m_pszText, strpbrk(m_pszText, set));
}

int LibString::FindClass(uint32_t mask, int start) const {
  if (start < 0) start = 0;
  if (start >= GetLength()) return -1;
  return IndexOf(m_pszText, FindClassInText(m_pszText + start, mask));
}

int LibString::ReverseFindClass(uint32_t mask) const {
  int last = -1;
  for (int at = FindClass(mask, 0); at >= 0; at = FindClass(mask, at + 1)) {
    last = at;
  }
  return last;
}

int LibString::CountChar(char ch) const {
  if (ch == '\0') return 0;
  int count = 0;
  for (const char* p = strchr(m_pszText, ch); p != nullptr;
       p = strchr(p + 1, ch)) {
    ++count;
  }
  return count;
}

int LibString::CountText(const char* text) const {
  int step = SafeLength(text);
  if (step == 0) return 0;
  int count = 0;
  for (const char* p = strstr(m_pszText, text); p != nullptr;
       p = strstr(p + step, text)) {
    ++count;
  }
  return count;
}

int LibString::Compare(const char* text, bool caseSensitive) const {
  if (text == nullptr) text = "";
  if (caseSensitive) return std::strcmp(m_pszText, text);
  return CompareNoCase(m_pszText, GetLength(), text);
}

int LibString::CompareExact(const char* text) const {
  return Compare(text, true);
}

int LibString::Differs(const LibString& other) const {
  return Differs(other.m_pszText);
}

int LibString::Differs(const char* text) const {
  return strcmp(m_pszText, text != nullptr ? text : "") != 0 ? 1 : 0;
}

// The first (last) n characters, compared as a C text with the n-character
// text: equal only when the string holds n characters there, none of them
// a NUL, matching the text's bytes.
bool LibString::StartsWith(const char* text, bool caseSensitive) const {
  const int n = SafeLength(text);
  return n == 0 ||
         (n <= GetLength() && SameBytes(m_pszText, text, n, caseSensitive));
}

bool LibString::EndsWith(const char* text, bool caseSensitive) const {
  const int n = SafeLength(text);
  const int length = GetLength();
  return n == 0 || (n <= length &&
                    SameBytes(m_pszText + length - n, text, n, caseSensitive));
}

bool operator!=(const LibString& left, const LibString& right) {
  return left.Differs(right) != 0;
}

const char* FindClassInText(const char* text, uint32_t mask) {
  if (text == nullptr) return nullptr;
  for (const char* p = text; *p != '\0'; ++p) {
    if (PassesClassMask(static_cast<unsigned char>(*p), mask)) return p;
  }
  return nullptr;
}
