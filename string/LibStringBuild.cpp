// LibString construction, assignment, appending and the concatenation and
// repetition operators. A source text may lie inside the string's own block
// (a string appended to itself, assigned its own tail): it is always read
// before the block that holds it is released.
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "charset/CaseTable.h"
#include "platform/StringResources.h"
#include "string/BlockRules.h"
#include "string/LibString.h"
#include "string/ShortCopy.h"

namespace {

// Characters a string resource may bring: the lookup buffer holds 256 bytes.
constexpr int kResourceBufferSize = 256;

}  // namespace

LibString::LibString(char ch, int count) : m_pszText(nullptr) {
  AssignChars(ch, count);
}

LibString::LibString(const LibString& other) : m_pszText(nullptr) {
  // A fresh block, and the characters with their terminator in one copy.
  const int n = other.GetLength();
  AllocBuffer(n, false);
  CopyShortPiece(m_pszText, other.m_pszText, static_cast<size_t>(n) + 1);
  GetHeader()->nStringLength = n;
}

LibString::LibString(const LibString* other) : m_pszText(nullptr) {
  if (other != nullptr) {
    Assign(other->m_pszText, other->GetLength());
  } else {
    Empty();
  }
}

LibString::LibString(const char* text) : m_pszText(nullptr) {
  // A null text gives the empty string.
  AssignToFreshBlock(text != nullptr ? text : "", SafeLength(text));
}

LibString::LibString(ResourceId id) : m_pszText(nullptr) {
  LoadFromResource(id);
}

LibString& LibString::Assign(const char* text, int n) {
  if (text == nullptr || n <= 0) return Empty();
  // When a fresh block would be of this one's class, this one is kept:
  // length, area and header extras come out as with a fresh block. memmove
  // copes with a source inside the block.
  if (m_pszText != nullptr && KeepBlockFor(*this, n)) [[likely]] {
    std::memmove(m_pszText, text, n);
    SetLength(n);
    return *this;
  }
  AssignToFreshBlock(text, n);
  return *this;
}

// PrepareBuffer's steps with the copy between obtaining the new block and
// releasing the old one, so that a source inside the old block is intact.
void LibString::AssignToFreshBlock(const char* text, int n) {
  char* old = m_pszText;
  AllocBuffer(n, false);
  memcpy(m_pszText, text, n);
  if (old != nullptr) {
    CopyHeaderExtras(old);
    FreeBuffer(old);
  }
  SetLength(n);
}

LibString& LibString::Assign(const char* text) {
  return Assign(text, SafeLength(text));
}

LibString& LibString::operator=(const LibString& other) {
  // Another string's text never lies in this block, and it is terminated
  // at its length: the terminator comes along with the characters.
  const int n = other.GetLength();
  if (this != &other && n > 0 && KeepBlockFor(*this, n)) [[likely]] {
    GetHeader()->nStringLength = n;
    std::memcpy(m_pszText, other.m_pszText, static_cast<size_t>(n) + 1);
    return *this;
  }
  return Assign(other.m_pszText, n);
}

LibString& LibString::operator=(char ch) { return Assign(&ch, 1); }

LibString& LibString::operator=(const char* text) { return Assign(text); }

LibString& LibString::AssignOrNull(const char* text, int nullStyle) {
  LibString fresh;
  if (text != nullptr) {
    fresh.Assign(text);
  } else if (nullStyle == 1) {
    fresh.Assign("<null>");
  } else if (nullStyle == 2) {
    fresh.Assign("NULL");
  } else if (nullStyle == 3) {
    fresh.Assign("null");
  }
  // Take over the fresh block (zero header); the old one goes with `fresh`.
  char* old = m_pszText;
  m_pszText = fresh.m_pszText;
  fresh.m_pszText = old;
  return *this;
}

void LibString::AssignChars(char ch, int n) {
  if (n < 0) n = 0;  // counts below 0 are outside the contract; keep it safe
  PrepareBuffer(n);
  memset(m_pszText, static_cast<unsigned char>(ch), n);
  SetLength(n);
}

void LibString::AssignRepeated(const char* text, int count) {
  int length = SafeLength(text);
  if (length == 0) return;
  if (count < 0) count = 0;  // outside the contract; keep it safe
  long long total = static_cast<long long>(length) * count;
  if (total > INT32_MAX) throw std::bad_alloc();
  char* old = m_pszText;
  AllocBuffer(static_cast<int>(total), false);
  for (int i = 0; i < count; ++i) memcpy(m_pszText + i * length, text, length);
  if (old != nullptr) {
    CopyHeaderExtras(old);
    FreeBuffer(old);
  }
  SetLength(static_cast<int>(total));
}

int LibString::LoadFromResource(ResourceId id) {
  AllocBuffer(kResourceBufferSize, true);
  int loaded = LoadStringResource(id.value, m_pszText, kResourceBufferSize);
  SetLength(loaded);
  return loaded;
}

LibString& LibString::Append(const char* text, int n) {
  if (text == nullptr || n <= 0) return *this;
  LibStringHeader* header = HeaderOf(m_pszText);
  int oldLength = header->nStringLength;
  if (static_cast<long long>(oldLength) + n + 1 > header->nBufferLength) {
    if (LiesInBlock(*this, text)) {
      LibString copy;  // growing releases the block the source lies in
      copy.Assign(text, n);
      return Append(copy.m_pszText, n);
    }
    GrowBy(n);
    header = HeaderOf(m_pszText);
  }
  // The block is unchanged when the source lies in it: memmove copes with
  // a source that reaches into the area being written.
  memmove(m_pszText + oldLength, text, n);
  header->nStringLength = oldLength + n;
  m_pszText[oldLength + n] = '\0';
  return *this;
}

LibString& LibString::Append(const char* text) {
  return Append(text, SafeLength(text));
}

LibString& LibString::operator+=(const LibString& other) {
  return Append(other.m_pszText, other.GetLength());
}

LibString& LibString::AppendSlow(char ch) { return Append(&ch, 1); }

LibString& LibString::operator+=(const char* text) { return Append(text); }

LibString& LibString::AppendList(const char* first, ...) {
  // Every text is taken as it is at the call: one that lies in this string
  // (its own text, or a piece of it) would be released by a growth or
  // lengthened by an earlier append, so those are copied out first. The
  // appends then grow the string exactly as one Append after another.
  // The first text may be null; only a further null pointer ends the list.
  std::vector<std::string_view> texts{std::string_view(first ? first : "")};
  va_list args;
  va_start(args, first);
  for (const char* text = va_arg(args, const char*); text != nullptr;
       text = va_arg(args, const char*)) {
    texts.emplace_back(text);
  }
  va_end(args);
  size_t ownBytes = 0;
  for (const std::string_view text : texts) {
    if (!text.empty() && LiesInBlock(*this, text.data())) {
      ownBytes += text.size();
    }
  }
  std::string saved;
  saved.reserve(ownBytes);  // no reallocation below: the views stay valid
  for (std::string_view& text : texts) {
    if (text.empty() || !LiesInBlock(*this, text.data())) continue;
    const size_t at = saved.size();
    saved.append(text);
    text = std::string_view(saved).substr(at);
  }
  for (const std::string_view text : texts) {
    Append(text.data(), static_cast<int>(text.size()));
  }
  return *this;
}

void LibString::Prepend(const char* text) { *this = text + *this; }

void LibString::SetCharCase(bool upper, int index) {
  const int length = HeaderOf(m_pszText)->nStringLength;
  if (index >= length) index = length - 1;
  if (index < 0) index = 0;
  const auto& table = upper ? kUpperCase1251 : kLowerCase1251;
  m_pszText[index] =
      static_cast<char>(table[static_cast<unsigned char>(m_pszText[index])]);
}

LibString& LibString::operator*=(int count) {
  LibString repeated;
  repeated.AssignRepeated(m_pszText, count);
  return *this = repeated;
}

// Each operator builds the result on a fresh string: left part, then right.
LibString operator+(const LibString& left, const LibString& right) {
  LibString result(left);
  result += right;
  return result;
}

LibString operator+(const LibString& left, char right) {
  LibString result(left);
  result += right;
  return result;
}

LibString operator+(char left, const LibString& right) {
  LibString result(left, 1);
  result += right;
  return result;
}

LibString operator+(const LibString& left, const char* right) {
  LibString result(left);
  result += right;
  return result;
}

LibString operator+(const char* left, const LibString& right) {
  LibString result(left);
  result += right;
  return result;
}

LibString operator*(const LibString& text, int count) {
  LibString result;
  result.AssignRepeated(text, count);
  return result;
}

LibString operator*(int count, const LibString& text) { return text * count; }
