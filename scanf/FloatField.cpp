// Floating fields of the formatted scanner.
#include "scanf/FloatField.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "charset/CharClass.h"
#include "platform/CNumber.h"

double RoundToPlaces(double value, int places) {
  // The scaled value is kept in double precision: an intermediate integer of
  // 32 bits would wrap for values such as 3e9 or 1.5 to 10 places.
  const double scale = std::pow(10.0, places);
  // So many places that the scaled value is no finite double: the value
  // already has every place a double can hold.
  const double scaled = value * scale;
  if (!std::isfinite(scaled) || scale == 0) return value;
  return std::floor(scaled + 0.5) / scale;
}

double ConvertFloatText(const char* text) {
  // The field text is digits with '.', never locale-dependent: from_chars
  // reads it correctly rounded, as strtod does, without strtod's locale and
  // stream machinery. Past the range of a double it reports instead of
  // giving HUGE_VAL or 0, and strtod's answer is taken for those.
  double value = 0;
  const auto [end, error] =
      std::from_chars(text, text + std::strlen(text), value);
  if (error == std::errc()) return value;
  return ParseDoubleC(text);
}

namespace {

// Writes the field's characters and counts its places.
struct FloatText {
  ScanReader& in;
  char* out;
  int places;           // places left for digits, '.' and 'e'
  bool pending = true;  // the current character is read but not yet taken
  bool hasDigits = false;

  int Current() const { return pending ? in.last : -1; }
  // Writes the current character, uses a place and reads the next one while
  // places are left.
  void Take(char written) {
    *out++ = written;
    if (--places > 0) {
      in.Read();
    } else {
      pending = false;
    }
  }
  void TakeDigits() {
    while (places > 0 && HasAnyClass(Current(), CLASS_DEC)) {
      hasDigits = true;
      Take(static_cast<char>(in.last));
    }
  }
};

// Reads the exponent after 'e': its sign, then its digits.
void TakeExponent(FloatText& number, ScanField& field) {
  number.Take('e');
  const int sign = number.Current();
  if (sign == '-' || sign == '+') {
    if (sign == '-') *number.out++ = '-';
    // A sign uses a place of a given width only; the text has room for it.
    if (field.hasWidth && --number.places <= 0) {
      number.pending = false;
      return;
    }
    number.in.Read();
  }
  number.TakeDigits();
}

// Stores a field's value as its conversion and size ask, rounded to the
// precision when one is given.
void StoreFloat(const ScanField& field, double value) {
  if (field.hasPrecision) value = RoundToPlaces(value, field.precision);
  if (field.conversion == 'f' && field.size == ScanSize::kDefault) {
    *static_cast<float*>(field.destination) = static_cast<float>(value);
  } else {
    *static_cast<double*>(field.destination) = value;
  }
}

bool IsDigit(char ch) { return HasAnyClass(ch, CLASS_DEC); }

}  // namespace

const char* PlainFloatEnd(const char* start, const char** digits,
                          bool* negative) {
  const char* p = start;
  *negative = *p == '-';
  if (*negative || *p == '+') ++p;
  *digits = p;
  while (IsDigit(*p)) ++p;
  bool hasDigits = p != *digits;
  if (*p == '.') {
    const char* const fraction = ++p;
    while (IsDigit(*p)) ++p;
    hasDigits = hasDigits || p != fraction;
  }
  if (!hasDigits) return nullptr;
  int exponentSign = 0;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '-' || *p == '+') {
      ++p;
      exponentSign = 1;  // takes no place without a width
    }
    while (IsDigit(*p)) ++p;
  }
  if (p - *digits - exponentSign >= kFloatFieldMaxPlaces) return nullptr;
  return p;
}

bool ScanBareDoubleField(const char* text, void* destination) {
  const char* p = text;
  while (HasAnyClass(*p, CLASS_SPACE)) ++p;
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  // from_chars also reads "inf" and "nan", which the field does not: a
  // plain number starts with a digit or a point.
  if (!IsDigit(*p) && *p != '.') return false;
  // Only the value is wanted, and from_chars stops where the number ends,
  // so the text needs no delimiting pass first. A number that reaches the
  // field's limit of places is left to the full reading, which stops there.
  const char* const end = p + strnlen(p, kFloatFieldMaxPlaces);
  double value = 0;
  const auto [stop, error] = std::from_chars(p, end, value);
  if (error != std::errc() || stop - p >= kFloatFieldMaxPlaces - 1)
    return false;
  *static_cast<double*>(destination) = negative ? -value : value;
  return true;
}

namespace {

// A field without a width read straight from the text: its extent found in
// one pass by PlainFloatEnd and that stretch converted in place. False, with
// the reader untouched, when the field has no digits, would reach the limit
// of places, or lies outside the range of a double: the character reader
// then takes it.
bool ScanPlainFloat(ScanReader& in, ScanField& field) {
  const char* const start = in.last > 0 ? in.cursor - 1 : in.cursor;
  const char* digits = nullptr;
  bool negative = false;
  const char* const p = PlainFloatEnd(start, &digits, &negative);
  if (p == nullptr) return false;
  double value = 0;
  if (field.assign) {
    if (std::from_chars(digits, p, value).ec != std::errc()) return false;
    if (negative) value = -value;
  }
  in.Unread();
  in.Advance(static_cast<int>(p - start));
  in.Peek();  // the character after the field: read, then left unread
  if (field.assign) StoreFloat(field, value);
  return true;
}

}  // namespace

bool ScanFloatField(ScanReader& in, ScanField& field, char* text) {
  if (!field.hasWidth && ScanPlainFloat(in, field)) return true;
  const bool negative = in.last == '-';
  if (negative) *text++ = '-';
  if (negative || in.last == '+') {
    if (field.hasWidth && --field.width <= 0) return false;
    in.Read();
  }
  int limit = kFloatFieldMaxPlaces;
  if (field.hasWidth && field.width < limit) limit = field.width;
  FloatText number{in, text, limit};
  number.TakeDigits();
  if (number.places > 0 && number.Current() == '.') {
    number.Take('.');
    number.TakeDigits();
  }
  const int marker = number.Current();
  if (number.hasDigits && number.places > 0 &&
      (marker == 'e' || marker == 'E')) {
    TakeExponent(number, field);
  }
  if (number.pending) in.Unread();
  *number.out = '\0';
  if (!number.hasDigits) return false;
  if (!field.assign) return true;
  StoreFloat(field, ConvertFloatText(text - (negative ? 1 : 0)));
  return true;
}
