// LibString searches, counts and comparisons. They read the characters as a
// C text: a NUL inside the string ends the text for them. Positions are
// indices from 0, and -1 means not found.
#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "charset/AsciiCase.h"
#include "charset/CharClass.h"
#include "string/LibString.h"
#include "string/TextSearch.h"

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

// Whether 16 bytes at `p` lie within one page, so that loading them reads
// no page the text does not reach.
bool WithinOnePage(const char* p) {
  return (reinterpret_cast<uintptr_t>(p) & 4095) <= 4096 - 16;
}

// Steps over the leading 16-byte blocks in which the two texts are equal
// with A-Z read as a-z and `right` has no NUL; `left` has at least `n`
// bytes. Returns where the byte-by-byte comparison resumes. A block of
// `right` may reach past its NUL, never past its page (as the C library's
// own string functions read), so AddressSanitizer is told not to check
// these loads.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((no_sanitize_address))
#endif
size_t SkipEqualBlocks(const char* left, size_t n, const char* right) {
  size_t i = 0;
#ifdef __SSE2__
  const __m128i shift = _mm_set1_epi8(static_cast<char>(0x80 - 'A'));
  const __m128i limit = _mm_set1_epi8(static_cast<char>(-128 + 26));
  const __m128i caseBit = _mm_set1_epi8(0x20);
  // A-Z are the bytes that the shift moves to -128..-103 (signed).
  auto fold = [&](__m128i x) {
    const __m128i upper = _mm_cmplt_epi8(_mm_add_epi8(x, shift), limit);
    return _mm_or_si128(x, _mm_and_si128(upper, caseBit));
  };
  for (; i + 16 <= n && WithinOnePage(right + i); i += 16) {
    const __m128i x =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(left + i));
    const __m128i y =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(right + i));
    const __m128i same = _mm_cmpeq_epi8(fold(x), fold(y));
    const __m128i nul = _mm_cmpeq_epi8(y, _mm_setzero_si128());
    if (_mm_movemask_epi8(_mm_andnot_si128(nul, same)) != 0xFFFF) break;
  }
#endif
  return i;
}

// CompareNoCaseAscii of the string's C text and `right`: equal blocks are
// skipped 16 bytes at a time, and the rest compared byte by byte up to the
// first difference or the end of either text. The string's length bounds
// its side; a NUL inside the string ends its C text there, which then sorts
// first (-1).
int CompareNoCase(const char* left, int leftLength, const char* right) {
  const size_t length = static_cast<size_t>(leftLength);
  for (size_t i = SkipEqualBlocks(left, length, right);; ++i) {
    const auto a = static_cast<unsigned char>(left[i]);
    const auto b = static_cast<unsigned char>(right[i]);
    if (i == length || b == '\0') {
      return (i < length && a != '\0') - (b != '\0');
    }
    const int difference = FoldAscii(a) - FoldAscii(b);
    if (difference != 0) return a == '\0' ? -1 : difference;
  }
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
  return IndexOf(m_pszText,
                 FindInText(m_pszText + start, GetLength() - start, text,
                            std::strlen(text)));
}

// Occurrences may overlap: each search starts one place after the last.
// An empty text is found at every place up to the length.
int LibString::ReverseFindText(const char* text) const {
  if (text == nullptr) return -1;
  const size_t n = std::strlen(text);
  if (n == 0) return GetLength();
  const char* const end = m_pszText + GetLength();
  const char* last = nullptr;
  for (const char* at = FindInText(m_pszText, GetLength(), text, n);
       at != nullptr;
       at = FindInText(at + 1, static_cast<size_t>(end - at) - 1, text, n)) {
    last = at;
  }
  return IndexOf(m_pszText, last);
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
  const int n = SafeLength(text);
  if (n == 0) return 0;
  return FindAllInText(m_pszText, GetLength(), text, n, -1, nullptr, 0);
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
