// FindInText and FindAllInText, one scan for both. Long runs of the text are skipped a block at a time while no
// byte in them is the needle's first byte; a NUL seen there is noted and
// located only once the run ends. The places where a match can start are
// then marked sixteen bytes at a time (the first byte or a NUL) and only
// those are looked at further. A NUL ends the search, as does a place too
// near the end for the needle.
#include "string/TextSearch.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The 32-byte skip is chosen at run time, and only where the compiler keeps
// 32-byte values aligned on the stack (not so for Windows builds by GCC).
#if defined(__SSE2__) && defined(__x86_64__) && defined(__linux__) && \
    (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TARN_TEXT_SEARCH_AVX2 1
#endif

namespace {

// Whether the needle's bytes after its first follow at `at`. Most places
// that hold the first byte differ at the second, so short needles are
// compared inline, byte by byte.
inline bool RestMatches(const char* at, const char* needle, size_t n) {
  if (n <= 8) {
    for (size_t i = 1; i < n; ++i) {
      if (at[i] != needle[i]) return false;
    }
    return true;
  }
  return at[1] == needle[1] && std::memcmp(at + 2, needle + 2, n - 2) == 0;
}

// A search over text[0, length) for a needle of n > 0 bytes, n <= length,
// that hands each occurrence to `found` (true to go on) and goes on past it.
template <typename Found>
struct Search {
  const char* needle;
  size_t n;
  const char* last;  // the last place with room for the needle
  const char* from;  // where the next occurrence may start
  Found found;
  bool over = false;  // a NUL or the end was reached, or `found` stopped it

  // Looks at the places `base + k` for each set bit k of `marks`, lowest
  // first; each holds the needle's first byte or a NUL.
  void Check(const char* base, uint64_t marks) {
    for (; marks != 0; marks &= marks - 1) {
      const char* at = base + std::countr_zero(marks);
      if (at < from) continue;  // inside the occurrence before
      if (at > last || *at == '\0') {
        over = true;
        return;
      }
      if (!RestMatches(at, needle, n)) continue;
      if (!found(at)) {
        over = true;
        return;
      }
      from = at + n;
    }
  }
};

#if defined(__SSE2__)

// Zero in each byte of x that is the first byte (in `firsts`) or a NUL:
// x ^ first is zero only for the first byte, and the unsigned minimum with
// x adds the NULs.
inline __m128i Marks(__m128i x, __m128i firsts) {
  return _mm_min_epu8(_mm_xor_si128(x, firsts), x);
}

inline uint32_t MarkBits(__m128i marks) {
  return static_cast<uint32_t>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(marks, _mm_setzero_si128())));
}

inline __m128i LoadAligned(const char* p) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(p));
}

inline __m128i LoadUnaligned(const char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Where a skipped run from `from` ends: at `stop` when the bytes it read,
// [from, read), hold no NUL (`sawNul` false); else at the 16-byte block
// (16-aligned from `from`) that holds the first NUL, where the marking then
// ends the search, unless that block comes after `stop`: the block at
// `stop` holds the needle's first byte, which may come before the NUL, and
// the marking takes both in order.
inline const char* EndOfRun(const char* from, const char* stop,
                            const char* read, bool sawNul) {
  if (!sawNul) return stop;
  const auto* nul = static_cast<const char*>(
      std::memchr(from, '\0', static_cast<size_t>(read - from)));
  return std::min(stop, from + ((nul - from) & ~ptrdiff_t{15}));
}

// From the 16-aligned p, the first 64-byte block that holds the needle's
// first byte, or where fewer than 64 bytes remain; see EndOfRun for a NUL.
const char* SkipRunSse2(const char* p, const char* end, char first) {
  const char* const from = p;
  const __m128i firsts = _mm_set1_epi8(first);
  __m128i least = _mm_set1_epi8(-1);  // the smallest bytes seen
  for (; end - p >= 64; p += 64) {
    const __m128i a = LoadAligned(p);
    const __m128i b = LoadAligned(p + 16);
    const __m128i c = LoadAligned(p + 32);
    const __m128i d = LoadAligned(p + 48);
    least = _mm_min_epu8(least,
                         _mm_min_epu8(_mm_min_epu8(a, b), _mm_min_epu8(c, d)));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(a, firsts), _mm_cmpeq_epi8(b, firsts)),
        _mm_or_si128(_mm_cmpeq_epi8(c, firsts), _mm_cmpeq_epi8(d, firsts)));
    if (_mm_movemask_epi8(hits) != 0) break;
  }
  return EndOfRun(from, p, end - p >= 64 ? p + 64 : p, MarkBits(least) != 0);
}

#if defined(TARN_TEXT_SEARCH_AVX2)

// SkipRunSse2 with 256-byte blocks of eight 32-byte vectors; p is
// 32-aligned. The long block keeps the loop's own work small beside the
// two tests of every byte.
__attribute__((target("avx2"))) const char* SkipRunAvx2(const char* p,
                                                        const char* end,
                                                        char first) {
  const char* const from = p;
  const __m256i firsts = _mm256_set1_epi8(first);
  __m256i least = _mm256_set1_epi8(-1);
  for (; end - p >= 256; p += 256) {
    const auto* v = reinterpret_cast<const __m256i*>(p);
    const __m256i x0 = _mm256_load_si256(v);
    const __m256i x1 = _mm256_load_si256(v + 1);
    const __m256i x2 = _mm256_load_si256(v + 2);
    const __m256i x3 = _mm256_load_si256(v + 3);
    const __m256i x4 = _mm256_load_si256(v + 4);
    const __m256i x5 = _mm256_load_si256(v + 5);
    const __m256i x6 = _mm256_load_si256(v + 6);
    const __m256i x7 = _mm256_load_si256(v + 7);
    const __m256i low =
        _mm256_min_epu8(_mm256_min_epu8(x0, x1), _mm256_min_epu8(x2, x3));
    const __m256i high =
        _mm256_min_epu8(_mm256_min_epu8(x4, x5), _mm256_min_epu8(x6, x7));
    least = _mm256_min_epu8(least, _mm256_min_epu8(low, high));
    const __m256i hitsLow =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(x0, firsts),
                                        _mm256_cmpeq_epi8(x1, firsts)),
                        _mm256_or_si256(_mm256_cmpeq_epi8(x2, firsts),
                                        _mm256_cmpeq_epi8(x3, firsts)));
    const __m256i hitsHigh =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(x4, firsts),
                                        _mm256_cmpeq_epi8(x5, firsts)),
                        _mm256_or_si256(_mm256_cmpeq_epi8(x6, firsts),
                                        _mm256_cmpeq_epi8(x7, firsts)));
    if (_mm256_movemask_epi8(_mm256_or_si256(hitsLow, hitsHigh)) != 0) break;
  }
  const __m256i nuls = _mm256_cmpeq_epi8(least, _mm256_setzero_si256());
  return EndOfRun(from, p, end - p >= 256 ? p + 256 : p,
                  _mm256_movemask_epi8(nuls) != 0);
}

bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

#endif

// The skip of the widest vectors the processor has; p is 16-aligned.
const char* SkipRun(const char* p, const char* end, char first) {
#if defined(TARN_TEXT_SEARCH_AVX2)
  if (end - p >= 512 && HasAvx2()) {
    if ((reinterpret_cast<uintptr_t>(p) & 16) != 0) {  // to a 32-byte step
      if (MarkBits(Marks(LoadAligned(p), _mm_set1_epi8(first))) != 0) return p;
      p += 16;
    }
    return SkipRunAvx2(p, end, first);
  }
#endif
  return SkipRunSse2(p, end, first);
}

// The search of a text of at least 16 bytes: a first unaligned block up to
// the next 16-byte boundary; then 64-byte blocks whose places are marked,
// and after two blocks in a row with no mark the run that follows them
// skipped; 16-byte blocks; and a last unaligned block that ends with the
// text, of which only the places not yet looked at count.
template <typename Found>
void SearchBlocks(const char* text, const char* end, Search<Found>& search) {
  const char first = search.needle[0];
  const __m128i firsts = _mm_set1_epi8(first);
  const char* p = reinterpret_cast<const char*>(
      (reinterpret_cast<uintptr_t>(text) + 16) & ~uintptr_t{15});
  const uint32_t head = (uint32_t{1} << (p - text)) - 1;
  search.Check(text, MarkBits(Marks(LoadUnaligned(text), firsts)) & head);
  int quiet = 0;  // blocks in a row with no mark
  while (!search.over && end - p >= 64) {
    if (quiet == 2) {
      quiet = 0;
      p = SkipRun(p, end, first);
      if (end - p < 64) break;
    }
    const __m128i a = Marks(LoadAligned(p), firsts);
    const __m128i b = Marks(LoadAligned(p + 16), firsts);
    const __m128i c = Marks(LoadAligned(p + 32), firsts);
    const __m128i d = Marks(LoadAligned(p + 48), firsts);
    const __m128i any = _mm_min_epu8(_mm_min_epu8(a, b), _mm_min_epu8(c, d));
    if (MarkBits(any) == 0) {
      ++quiet;
    } else {
      quiet = 0;
      search.Check(p, MarkBits(a) | uint64_t{MarkBits(b)} << 16 |
                          uint64_t{MarkBits(c)} << 32 |
                          uint64_t{MarkBits(d)} << 48);
    }
    p += 64;
  }
  for (; !search.over && end - p >= 16; p += 16) {
    search.Check(p, MarkBits(Marks(LoadAligned(p), firsts)));
  }
  if (search.over || p == end) return;
  const char* tail = end - 16;
  search.Check(p, MarkBits(Marks(LoadUnaligned(tail), firsts)) >> (p - tail));
}

#endif

// Hands the occurrences of the needle in the text (see FindInText) to
// `found`, in order and without overlap, until it returns false.
template <typename Found>
void SearchText(const char* text, size_t length, const char* needle, size_t n,
                Found found) {
  if (length < n) return;
  const char* const last = text + (length - n);
#if defined(__SSE2__)
  if (length >= 16) {
    Search<Found> search{needle, n, last, text, found};
    SearchBlocks(text, text + length, search);
    return;
  }
#endif
  for (const char* at = text; at <= last && *at != '\0';) {
    if (*at == needle[0] && RestMatches(at, needle, n)) {
      if (!found(at)) return;
      at += n;
    } else {
      ++at;
    }
  }
}

}  // namespace

const char* FindInText(const char* text, size_t length, const char* needle,
                       size_t needleLength) {
  if (needleLength == 0) return text;
  const char* first = nullptr;
  SearchText(text, length, needle, needleLength, [&](const char* at) {
    first = at;
    return false;
  });
  return first;
}

int FindAllInText(const char* text, size_t length, const char* needle,
                  size_t needleLength, int limit, const char** at,
                  int capacity) {
  int count = 0;
  SearchText(text, length, needle, needleLength, [&](const char* place) {
    if (count < capacity) at[count] = place;
    ++count;
    return count != limit;
  });
  return count;
}
