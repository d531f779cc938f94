// LibString memory: the block with its 44-byte header in front of the
// characters, the capacity rule, growth by doubling and block replacement.
// Blocks come from operator new, through a small per-thread cache of freed
// blocks (BlockCache.h); std::bad_alloc propagates, and every
// replacement obtains the new block before it releases the old one, so a
// failed allocation leaves the string as it was.
#include <climits>
#include <cstring>
#include <new>

#include "string/BlockCache.h"
#include "string/BlockRules.h"
#include "string/LibString.h"

namespace {

constexpr int kHeaderSize = sizeof(LibStringHeader);
// Bytes 8..43 of the header: everything after the two lengths.
constexpr int kExtrasOffset = 8;
constexpr int kExtrasSize = kHeaderSize - kExtrasOffset;

// The most characters a block can be sized for while its area and the whole
// block still fit the 32-bit length fields.
constexpr long long kMaxCharacters = INT_MAX - kHeaderSize - 8;

// Bytes of character area for n characters: n + 2 rounded up to 4. Sizes that
// do not fit the 32-bit length fields are reported as allocation failure.
int AreaFor(long long n) {
  if (n < 0 || n > kMaxCharacters) throw std::bad_alloc();
  return static_cast<int>((n + 2 + 3) & ~3LL);
}

}  // namespace

LibString::LibString() : m_pszText(nullptr) { Empty(); }

LibString::LibString(RussianLocaleTag) : LibString() {
  Empty();
  SetLocale(25, 1);
}

LibString::~LibString() { FreeBuffer(m_pszText); }

bool LibString::AllocBuffer(int n, bool releaseOld) {
  int area = AreaFor(n);
  // operator new reports exhaustion by throwing, never by a null block.
  // The whole size class is obtained, so that a later result of the same
  // class can reuse the block (BlockRules.h).
  const auto bytes = static_cast<size_t>(BlockBytes(area));
  void* kept = TakeCachedBlock(bytes);
  char* block = static_cast<char*>(kept != nullptr ? kept
                                                   : ::operator new(bytes));
  memset(block, 0, kHeaderSize);
  reinterpret_cast<LibStringHeader*>(block)->nBufferLength = area;
  char* old = m_pszText;
  m_pszText = block + kHeaderSize;
  if (releaseOld) FreeBuffer(old);
  return true;
}

void LibString::FreeBuffer(char* text) {
  if (text == nullptr) return;
  char* const block = text - kHeaderSize;
  const auto bytes = static_cast<size_t>(
      BlockBytes(reinterpret_cast<LibStringHeader*>(block)->nBufferLength));
  if (!KeepCachedBlock(block, bytes)) ::operator delete(block);
}

bool LibString::GrowBy(int n) {
  LibStringHeader* header = GetHeader();
  long long needed = static_cast<long long>(header->nStringLength) + n;
  if (needed + 1 <= header->nBufferLength) return false;
  // Double the length about to be reached; near the 32-bit limit take just
  // what is needed, so huge strings still grow instead of overflowing.
  long long wanted = 2 * needed;
  if (wanted > kMaxCharacters) wanted = needed;
  if (wanted > kMaxCharacters) throw std::bad_alloc();
  char* old = m_pszText;
  int oldLength = header->nStringLength;
  AllocBuffer(static_cast<int>(wanted), false);
  memcpy(m_pszText, old, oldLength);
  CopyHeaderExtras(old);
  FreeBuffer(old);
  return true;
}

bool LibString::PrepareBuffer(int n) {
  char* old = m_pszText;
  AllocBuffer(n, false);
  if (old == nullptr) return false;
  CopyHeaderExtras(old);
  FreeBuffer(old);
  return true;
}

bool LibString::ReplaceBuffer(const char* text, int n) {
  if (text == nullptr) return false;
  // The source may lie in the block being replaced: copy before releasing.
  char* old = m_pszText;
  AllocBuffer(n, false);
  memcpy(m_pszText, text, n);
  FreeBuffer(old);
  return true;
}

char* LibString::PrepareLength(int n) {
  if (n < 0) n = 0;
  // A block of the class a fresh one would be is kept, with the area a
  // fresh one would record; the header extras stay either way.
  if (!KeepBlockFor(*this, n)) PrepareBuffer(n);
  SetLength(n);
  return m_pszText;
}

void LibString::CopyHeaderExtras(const char* otherText) {
  memcpy(reinterpret_cast<char*>(GetHeader()) + kExtrasOffset,
         reinterpret_cast<const char*>(GetHeader(otherText)) + kExtrasOffset,
         kExtrasSize);
}

LibString& LibString::Empty() {
  // A block of the empty string's class is kept, with its header cleared as
  // a fresh block's would be and the empty string's area.
  if (m_pszText != nullptr && KeepBlockFor(*this, 0)) {
    memset(reinterpret_cast<char*>(GetHeader()) + kExtrasOffset, 0,
           kExtrasSize);
    SetLength(0);
    return *this;
  }
  AllocBuffer(0, true);
  SetLength(0);
  return *this;
}

void LibString::SetLocale(uint16_t language, uint16_t sublanguage) {
  GetHeader()->nLocaleId =
      static_cast<uint16_t>((sublanguage << 10) | language);
}

uint32_t LibString::GetLocale() const { return GetHeader()->nLocaleId; }

int SafeLength(const char* text) {
  return text != nullptr ? static_cast<int>(strlen(text)) : 0;
}

int32_t HashText(const char* text) {
  uint32_t hash = 0;  // unsigned so that the wrap-around is defined
  for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
    hash = hash * 33 + static_cast<uint32_t>(static_cast<signed char>(*p));
  }
  return static_cast<int32_t>(hash);
}
