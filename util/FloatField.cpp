// Floating fields of the formatted scanner.
#include "util/FloatField.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>

#include "text/CharClass.h"

double RoundToPlaces(double value, int places) {
  // The scaled value is kept in double precision: an intermediate integer of
  // 32 bits would wrap for values such as 3e9 or 1.5 to 10 places.
  const double scale = std::pow(10.0, places);
  return std::floor(value * scale + 0.5) / scale;
}

double ConvertFloatText(const char* text) {
  // strtod reads the decimal point of the current locale; the field text
  // always uses '.', so it is converted in the C locale.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(text, nullptr, cLocale);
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
    while (places > 0 && HasClass(Current(), CLASS_DEC)) {
      hasDigits = true;
      Take(static_cast<char>(in.last));
    }
  }
};

// Reads the exponent after 'e': its sign, then its digits.
void TakeExponent(FloatText& field, FieldSpec& spec) {
  field.Take('e');
  const int sign = field.Current();
  if (sign == '-' || sign == '+') {
    if (sign == '-') *field.out++ = '-';
    // A sign uses a place of a given width only; the text has room for it.
    if (spec.hasWidth && --field.places <= 0) {
      field.pending = false;
      return;
    }
    field.in.Read();
  }
  field.TakeDigits();
}

}  // namespace

bool ScanFloatField(ScanReader& in, FieldSpec& spec, char* text) {
  const bool negative = in.last == '-';
  if (negative) *text++ = '-';
  if (negative || in.last == '+') {
    if (spec.hasWidth && --spec.width <= 0) return false;
    in.Read();
  }
  int limit = kFloatFieldMaxPlaces;
  if (spec.hasWidth && spec.width < limit) limit = spec.width;
  FloatText field{in, text, limit};
  field.TakeDigits();
  if (field.places > 0 && field.Current() == '.') {
    field.Take('.');
    field.TakeDigits();
  }
  const int marker = field.Current();
  if (field.hasDigits && field.places > 0 && (marker == 'e' || marker == 'E')) {
    TakeExponent(field, spec);
  }
  if (field.pending) in.Unread();
  *field.out = '\0';
  if (!field.hasDigits) return false;
  if (!spec.assign) return true;
  double value = ConvertFloatText(text - (negative ? 1 : 0));
  if (spec.hasPrecision) value = RoundToPlaces(value, spec.precision);
  if (spec.conversion == 'f' && spec.size == ScanSize::kDefault) {
    *static_cast<float*>(spec.destination) = static_cast<float>(value);
  } else {
    *static_cast<double*>(spec.destination) = value;
  }
  return true;
}
