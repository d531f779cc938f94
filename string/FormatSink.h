// The output side of the printf-style writer: writes what fits into the
// caller's area and counts everything, so one walk over a format both writes
// and measures (a null area only measures). Internal to the formatter.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "string/FormatSpec.h"
#include "string/ShortCopy.h"
#include "string/FormatWriter.h"

class FormatSink {
 public:
  FormatSink(char* dest, int capacity)
      : dest_(dest), capacity_(dest ? std::max(capacity, 0) : 0) {}

  void Put(const char* text, size_t n) {
    if (n == 0) return;  // also keeps a null area away from memcpy
    if (static_cast<int64_t>(n) <= Room()) {
      CopyShortPiece(dest_ + length_, text, n);  // the usual case: all fits
    } else if (Room() > 0) {
      std::memcpy(dest_ + length_, text, static_cast<size_t>(Room()));
    }
    length_ += static_cast<int64_t>(n);
  }
  void PutRepeated(char ch, int64_t n) {
    if (n <= 0) return;
    const int64_t fits = std::min(n, Room());
    if (fits > 0) std::memset(dest_ + length_, ch, static_cast<size_t>(fits));
    length_ += n;
  }
  // The place of the next n characters when all of them fit the area, for
  // the caller to write there itself; they count as written. Null, with
  // nothing counted, when they do not fit.
  char* Claim(size_t n) {
    if (static_cast<int64_t>(n) > Room()) return nullptr;
    char* const at = dest_ + length_;
    length_ += static_cast<int64_t>(n);
    return at;
  }
  // Marks the output as one no string can hold.
  void Fail() { length_ = int64_t{kMaxFormattedLength} + 1; }
  int64_t Length() const { return length_; }

 private:
  int64_t Room() const { return length_ < capacity_ ? capacity_ - length_ : 0; }

  char* dest_;
  int64_t capacity_;
  int64_t length_ = 0;
};

// The field width as a count, with a negative * width meaning left-aligned.
struct FormatField {
  int64_t width;
  bool left;
};

inline FormatField FieldOf(const FormatSpec& spec) {
  const int64_t width = spec.width;
  return {width < 0 ? -width : width, spec.leftAlign || width < 0};
}

// Whether a conversion asks for more than one conversion may write: a field
// width, or a precision of a number (the least digits of an integer, the
// decimals of a real), above kMaxConversionLength. A text's precision only
// cuts it and is never too large.
inline bool ExceedsConversionLength(const FormatSpec& spec,
                                    bool numericPrecision) {
  return FieldOf(spec).width > kMaxConversionLength ||
         (numericPrecision && spec.precision > kMaxConversionLength);
}
