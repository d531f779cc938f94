// LibString index rules and the operations built on them: element access,
// slices returning new strings, their in-place Keep forms and Delete.
// Arithmetic on caller-supplied indices and counts is done in 64 bits, so
// extreme values such as INT_MIN clamp instead of overflowing.
#include <climits>
#include <cstdint>
#include <cstring>

#include "string/LibString.h"

namespace {

// Brings a 64-bit intermediate back into the range of an index or count.
int Saturate(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// A new string holding `count` bytes of `text`, header all zero.
LibString Piece(const char* text, int count) {
  LibString piece;
  piece.ReplaceBuffer(text, count);
  piece.SetLength(count);
  return piece;
}

// The first (fromRight false) or last n characters, n of any sign. A
// negative n hands over to the other end with L + n, again and again while
// it stays negative; the number of hand-overs is computed, not looped, so
// a huge negative n costs nothing.
LibString TakeEnd(const LibString& source, bool fromRight, int n) {
  long long length = source.GetLength();
  long long wanted = n;
  if (wanted < 0) {
    if (length == 0) return LibString();
    long long handOvers = (-wanted + length - 1) / length;
    wanted += handOvers * length;
    if (handOvers % 2 != 0) fromRight = !fromRight;
  }
  int count = static_cast<int>(wanted < length ? wanted : length);
  int first = fromRight ? static_cast<int>(length) - count : 0;
  return Piece(source.GetText() + first, count);
}

}  // namespace

void LibString::ClampRange(int& start, int& count) const {
  long long length = GetLength();
  long long span = count;
  if (ClampIndex(start)) span = -span;
  long long first = start;
  if (span < 0) {  // the |span| characters ending at start, cut at index 0
    span = -span;
    first = first - span + 1;
    if (first < 0) {
      span += first;
      first = 0;
    }
  }
  if (first + span >= length) span = length - first;
  start = static_cast<int>(first);
  count = static_cast<int>(span);
}

void LibString::ClampCount(int& count) const {
  int length = GetLength();
  if (count < 0) count = 0;
  if (count > length) count = length;
}

bool LibString::IsIndexOutOfRange(int index) const {
  long long length = GetLength();
  return index >= length || index + length < 0;
}

char& LibString::At(int index) {
  ClampIndex(index);
  return m_pszText[index];
}

char LibString::At(int index) const {
  ClampIndex(index);
  return m_pszText[index];
}

char LibString::LastChar() const {
  int length = GetLength();
  return length > 0 ? m_pszText[length - 1] : '\0';
}

LibString LibString::Slice(int first, int last) const {
  ClampIndex(first);
  ClampIndex(last);
  int count = last - first + 1;
  if (count < 0) count = 0;
  if (count > GetLength() - first) count = GetLength() - first;
  return Piece(m_pszText + first, count);
}

LibString LibString::Left(int n) const { return TakeEnd(*this, false, n); }

LibString LibString::Right(int n) const { return TakeEnd(*this, true, n); }

LibString LibString::Mid(int start, int count) const {
  if (start < 0) {
    long long magnitude = count < 0 ? -static_cast<long long>(count) : count;
    start = Saturate(-static_cast<long long>(start) - magnitude);
  }
  if (count < 0) {  // everything except the range
    LibString rest(*this);
    rest.Delete(start, Saturate(-static_cast<long long>(count)));
    return rest;
  }
  ClampRange(start, count);
  return Piece(m_pszText + start, count);
}

LibString LibString::From(int n) const {
  int length = GetLength();
  if (n < 0) return Left(Saturate(-static_cast<long long>(n)));
  if (n < length) return Mid(n, length - n);
  return LibString();
}

LibString LibString::BeforeNth(char ch, int n) const {
  int found = 0;
  for (int at = Find(ch, 0); at >= 0 && n > 0; at = Find(ch, at + 1)) {
    if (++found == n) return Left(at);
  }
  return LibString();
}

LibString& LibString::KeepLeft(int n) { return *this = Left(n); }

LibString& LibString::KeepRight(int n) { return *this = Right(n); }

LibString& LibString::KeepMid(int start, int count) {
  return *this = Mid(start, count);
}

LibString& LibString::KeepFrom(int n) { return *this = From(n); }

LibString& LibString::Delete(int start, int count) {
  int length = GetLength();
  ClampRange(start, count);
  memmove(m_pszText + start, m_pszText + start + count, length - start - count);
  SetLength(length - count);
  return *this;
}
