// LibString searches, counts and comparisons. They read the characters as a
// C text: a NUL inside the string ends the text for them. Positions are
// indices from 0, and -1 means not found.
#include <cstring>

#include "charset/AsciiCase.h"
#include "charset/CharClass.h"
#include "string/LibString.h"

namespace {

// Index of `found` in `text`, or -1 for a null match.
int IndexOf(const char* text, const char* found) {
  return found != nullptr ? static_cast<int>(found - text) : -1;
}

// strcmp (bytes as unsigned values), or the same with A-Z read as a-z.
int CompareTexts(const char* left, const char* right, bool caseSensitive) {
  return caseSensitive ? std::strcmp(left, right)
                       : CompareNoCaseAscii(left, right);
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
  return CompareTexts(m_pszText, text != nullptr ? text : "", caseSensitive);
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

bool LibString::StartsWith(const char* text, bool caseSensitive) const {
  return Left(SafeLength(text)).Compare(text, caseSensitive) == 0;
}

bool LibString::EndsWith(const char* text, bool caseSensitive) const {
  return Right(SafeLength(text)).Compare(text, caseSensitive) == 0;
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
