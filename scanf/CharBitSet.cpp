// Byte-value sets, the class-name table and the bracket-expression parser of
// the formatted scanner.
#include "scanf/CharBitSet.h"

#include <cstring>
#include <memory>
#include <utility>

#include "charset/CharClass.h"
#include "text/Literal.h"

// clang-format off
const ClassName ClassNameTable[kClassNameCount] = {
    {CLASS_WORD,   "[:word:]"},   {CLASS_PUNCT,  "[:punct:]"},
    {CLASS_OP,     "[:op:]"},     {CLASS_SPACE,  "[:space:]"},
    {CLASS_ALPHA,  "[:alpha:]"},  {CLASS_DEC,    "[:dec:]"},
    {CLASS_DEC,    "[:digit:]"},  {CLASS_HEX,    "[:hex:]"},
    {CLASS_HEX,    "[:xdigit:]"}, {CLASS_BLANK,  "[:blank:]"},
    {CLASS_BRL,    "[:brL:]"},    {CLASS_BRR,    "[:brR:]"},
    {CLASS_BRLR,   "[:brLR:]"},   {CLASS_SPEC,   "[:spec:]"},
    {CLASS_NCALP,  "[:ncalp:]"},  {CLASS_STOP,   "[:stop:]"},
    {CLASS_CNTRL,  "[:cntrl:]"},  {CLASS_LOWER,  "[:lower:]"},
    {CLASS_UPPER,  "[:upper:]"},  {CLASS_RUS,    "[:rus:]"},
    {CLASS_UKR,    "[:ukr:]"},    {CLASS_VOWEL,  "[:vowel:]"},
    {CLASS_CONSN,  "[:consn:]"},  {CLASS_OCT,    "[:oct:]"},
    {CLASS_BIN,    "[:bin:]"},    {CLASS_GRAPH,  "[:graph:]"},
    {CLASS_PRINT,  "[:print:]"},  {CLASS_EOT,    "[:eot:]"},
    {CLASS_EOL,    "[:eol:]"},    {CLASS_ALNUM,  "[:alnum:]"},
    {CLASS_SYMBOL, "[:symbol:]"}, {CLASS_DELIM,  "[:delim:]"},
    {CLASS_SPST,   "[:spst:]"},
};
// clang-format on

void CharBitSet::Clear() {
  for (uint32_t& word : m_words) word = 0;
}

void CharBitSet::Fill() {
  for (uint32_t& word : m_words) word = ~uint32_t{0};
}

void CharBitSet::AddRange(int lo, int hi) {
  lo &= 0xFF;
  hi &= 0xFF;
  if (lo > hi) return;
  const int first = lo >> 5;
  const int last = hi >> 5;
  const uint32_t firstMask = ~uint32_t{0} << (lo & 31);
  const uint32_t lastMask = ~uint32_t{0} >> (31 - (hi & 31));
  if (first == last) {
    m_words[first] |= firstMask & lastMask;
    return;
  }
  m_words[first] |= firstMask;
  for (int word = first + 1; word < last; ++word) m_words[word] = ~uint32_t{0};
  m_words[last] |= lastMask;
}

void CharBitSet::AddClass(uint32_t mask) {
  for (int value = 0; value < 256; ++value) {
    if (PassesClassMask(static_cast<unsigned char>(value), mask)) Add(value);
  }
}

void CharBitSet::Invert() {
  for (uint32_t& word : m_words) word = ~word;
}

namespace {

// Reads one possibly escaped character as an unsigned byte value.
int ReadByte(const char** cursor) { return ReadEscapedChar(cursor) & 0xFF; }

// The upper end of a range: a 0 (the end of the expression, or an escape for
// NUL) stands for 255, so "[a-]" runs to the top of the code page.
int ReadUpperEnd(const char** cursor) {
  const int value = ReadByte(cursor);
  return value == 0 ? 255 : value;
}

// Adds the elements of a trimmed expression body (no brackets, no '^').
void AddElements(CharBitSet& set, const char* cursor) {
  if (*cursor == '-') {
    ++cursor;
    set.AddRange(0, ReadUpperEnd(&cursor));
  }
  while (*cursor != '\0') {
    if (cursor[0] == '[' && cursor[1] == ':') {
      if (const uint32_t mask = FindClassName(&cursor, 1)) {
        set.AddClass(mask);
        continue;
      }
    }
    int lo = ReadByte(&cursor);
    if (*cursor != '-') {
      set.Add(lo);
      continue;
    }
    ++cursor;
    int hi = ReadUpperEnd(&cursor);
    if (lo > hi) std::swap(lo, hi);
    set.AddRange(lo, hi);
  }
}

}  // namespace

int CharBitSet::Parse(const char* expression) {
  if (expression == nullptr) return 0;
  return Parse(expression, std::strlen(expression));
}

int CharBitSet::Parse(const char* expression, size_t length) {
  if (expression == nullptr || length == 0) return 0;
  Clear();
  // The body is trimmed in a private copy so that an escape at its end reads
  // the end of the body, never the closing bracket.
  char local[256];
  std::unique_ptr<char[]> heap;
  char* copy = local;
  if (length >= sizeof local) {
    heap = std::make_unique<char[]>(length + 1);
    copy = heap.get();
  }
  std::memcpy(copy, expression, length);
  copy[length] = '\0';
  size_t end = length;
  if (copy[end - 1] == ']') copy[--end] = '\0';
  char* body = copy;
  if (*body == '[') ++body;
  const bool negated = *body == '^';
  if (negated) ++body;
  if (*body == '\0' || (body[0] == '-' && body[1] == '\0')) {
    Fill();
  } else {
    AddElements(*this, body);
  }
  if (negated) Invert();
  return static_cast<int>(length);
}

bool CharBitSet::ParsePlain(const char* expression, size_t length,
                            bool tildeNegates) {
  if (length < 2 || expression[0] != '[') return false;
  const char* cursor = expression + 1;
  const char* const end = expression + length - 1;  // the closing ']'
  const bool negated =
      cursor != end && (*cursor == '^' || (tildeNegates && *cursor == '~'));
  if (negated) ++cursor;
  Clear();
  if (cursor == end || (*cursor == '-' && cursor + 1 == end)) {
    Fill();
  } else {
    // As Parse reads a body: a '-' at the body's end (and the one in
    // front) is an upper end of 255.
    if (*cursor == '-') {
      ++cursor;
      if (cursor != end && *cursor == '\\') return false;
      AddRange(0, cursor != end ? static_cast<unsigned char>(*cursor++) : 255);
    }
    while (cursor != end) {
      const auto lo = static_cast<unsigned char>(*cursor);
      if (lo == '\\' || (lo == '[' && cursor + 1 != end && cursor[1] == ':'))
        return false;
      ++cursor;
      if (cursor == end || *cursor != '-') {
        Add(lo);
        continue;
      }
      ++cursor;
      if (cursor == end) {
        AddRange(lo, 255);
        continue;
      }
      const auto hi = static_cast<unsigned char>(*cursor);
      if (hi == '\\') return false;
      ++cursor;
      AddRange(lo < hi ? lo : hi, lo < hi ? hi : lo);
    }
  }
  if (negated) Invert();
  return true;
}

int BracketExprLength(const char* text) {
  if (text == nullptr || *text != '[') return 0;
  const char* cursor = text;
  for (;;) {
    const unsigned char ch = static_cast<unsigned char>(*cursor);
    if (CharClassTable[ch] & CLASS_EOT) return 0;
    if ((ch == ':' || ch == '\\') && cursor[1] == ']') {
      cursor += 2;  // the end of a class name or an escaped bracket
    } else if (ch == ']' && cursor[1] == ']') {
      ++cursor;  // the first of "]]" is a member, the second closes
    } else if (ch == ']') {
      return static_cast<int>(cursor - text) + 1;
    } else {
      ++cursor;
    }
  }
}

uint32_t FindClassName(const char** cursor, int advance) {
  if (cursor == nullptr || *cursor == nullptr) return 0;
  for (const ClassName& entry : ClassNameTable) {
    const size_t length = std::strlen(entry.name);
    if (std::strncmp(*cursor, entry.name, length) == 0) {
      if (advance) *cursor += length;
      return entry.mask;
    }
  }
  return 0;
}
