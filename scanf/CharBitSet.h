// Byte-value sets of the formatted scanner and the bracket expressions that
// build them ("[a-z]", "[^,;]", "[[:digit:]_]", "[\]\-]").
//
// A CharBitSet is a plain 32-byte value: 256 bits, one per byte value. Every
// value handed to it is reduced to its low 8 bits first, so a signed char and
// a code above 255 both land in 0..255. Class names inside an expression are
// those of ClassNameTable; single characters may be backslash escapes.
#pragma once

#include <cstddef>
#include <cstdint>

class CharBitSet {
 public:
  // Empties the set.
  void Clear();
  // Puts every byte value into the set.
  void Fill();
  // Adds the value's low 8 bits.
  void Add(int value) {
    const unsigned bit = static_cast<unsigned char>(value);
    m_words[bit >> 5] |= uint32_t{1} << (bit & 31);
  }
  // Removes the value's low 8 bits.
  void Remove(int value) {
    const unsigned bit = static_cast<unsigned char>(value);
    m_words[bit >> 5] &= ~(uint32_t{1} << (bit & 31));
  }
  // Adds every value from lo to hi inclusive; needs 0 <= lo <= hi <= 255.
  void AddRange(int lo, int hi);
  // Adds every value that passes the class mask (CLASS_INVERT honoured).
  void AddClass(uint32_t mask);
  // Complements the set.
  void Invert();
  // 1 when the value's low 8 bits are in the set, else 0.
  int Contains(int value) const {
    const unsigned bit = static_cast<unsigned char>(value);
    return static_cast<int>((m_words[bit >> 5] >> (bit & 31)) & 1);
  }
  // Rebuilds the set from a bracket expression such as "[^a-z]" (brackets
  // optional) and returns the expression's length; a null or empty text
  // leaves the set unchanged and gives 0. Never fails: unknown class names
  // are read as ordinary characters.
  int Parse(const char* expression);
  // Parse over the first `length` characters of `expression`, for callers
  // that know the length already.
  int Parse(const char* expression, size_t length);
  // Parse of a whole bracket expression of `length` characters (its '['
  // through its closing ']') straight into the set, in one pass and without
  // copying it, reading a leading '~' as '^' when `tildeNegates`. Only
  // expressions without escapes or class names are read this way: false,
  // with the set unspecified, for any other, which Parse then reads.
  bool ParsePlain(const char* expression, size_t length, bool tildeNegates);

  bool operator==(const CharBitSet& other) const = default;

 private:
  uint32_t m_words[8] = {};
};

// One named class of a bracket expression: its CharClassTable mask and its
// name with brackets and colons, such as "[:digit:]".
struct ClassName {
  uint32_t mask;
  const char* name;
};

// The 33 class names, in the order FindClassName searches them.
inline constexpr int kClassNameCount = 33;
extern const ClassName ClassNameTable[kClassNameCount];

// Length of the bracket expression at `text`, from its '[' through the ']'
// that closes it; 0 when the text is null, does not start with '[', or ends
// (NUL or 0x1A) before the closing ']'.
int BracketExprLength(const char* text);

// Mask of the first ClassNameTable name that the text at *cursor begins with,
// stepping the cursor past it when `advance` is non-zero; 0 and an unmoved
// cursor when no name matches.
uint32_t FindClassName(const char** cursor, int advance);
