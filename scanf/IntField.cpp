// Integer fields of the formatted scanner and their base detection.
#include "scanf/IntField.h"

#include <climits>
#include <cstdint>

#include "charset/CharClass.h"

namespace {

bool IsPrefixLetter(char ch) {
  return ch == 'b' || ch == 'o' || ch == 'c' || ch == 'd' || ch == 'x';
}

bool IsSuffixLetter(char ch) {
  return ch == 'b' || ch == 'o' || ch == 'c' || ch == 'd' || ch == 'h';
}

// The class of the digits that a base or suffix letter admits.
uint32_t DigitClassOf(char letter) {
  switch (letter) {
    case 'b':
      return CLASS_BIN;
    case 'o':
    case 'c':
      return CLASS_OCT;
    case 'd':
      return CLASS_DEC;
    default:
      return CLASS_HEX;  // 'h' and 'x'
  }
}

const char* RunEnd(const char* text, uint32_t digitClass) {
  while (HasAnyClass(*text, digitClass)) ++text;
  return text;
}

// Without an accepted prefix or suffix, the first digit run that ends
// exactly at `target` names the base; decimal is tried first.
char FallbackBase(const char* text, const char* target) {
  if (RunEnd(text, CLASS_DEC) == target) return 'd';
  if (RunEnd(text, CLASS_BIN) == target) return 'b';
  if (text[0] == '0' && RunEnd(text, CLASS_OCT) == target) return 'o';
  if (RunEnd(text, CLASS_HEX) == target) return 'x';
  return 0;
}

// The value of `ch` as a digit in `base` (2, 8, 10 or 16: 0-9, then A-F or
// a-f), or -1.
constexpr int DigitValue(int ch, int base) {
  int value = -1;
  if (ch >= '0' && ch <= '9') value = ch - '0';
  if (ch >= 'a' && ch <= 'f') value = ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') value = ch - 'A' + 10;
  return value < base ? value : -1;
}

// Digit values by byte for one base, worked out at compile time, so the
// digit loop does one load per character.
struct DigitTable {
  int8_t values[256];
};

constexpr DigitTable DigitTableFor(int base) {
  DigitTable table{};
  for (int ch = 0; ch < 256; ++ch)
    table.values[ch] = static_cast<int8_t>(DigitValue(ch, base));
  return table;
}

constexpr DigitTable kHexDigits = DigitTableFor(16);
constexpr DigitTable kDecimalDigits = DigitTableFor(10);
constexpr DigitTable kOctalDigits = DigitTableFor(8);
constexpr DigitTable kBinaryDigits = DigitTableFor(2);

const int8_t* DigitTableOf(char conversion) {
  switch (conversion) {
    case 'x':
      return kHexDigits.values;
    case 'b':
      return kBinaryDigits.values;
    case 'o':
      return kOctalDigits.values;
    default:
      return kDecimalDigits.values;  // 'd', 'u'
  }
}

// Takes up to `limit` digits of `text` into *accumulator (wrapping) and
// returns how many. A fixed base lets the compiler turn the multiplication
// into shifts and adds; kBase 0 multiplies by `base`.
template <unsigned kBase>
int TakeDigits(const int8_t* values, const unsigned char* text, int limit,
               uint64_t* accumulator, uint64_t base = kBase) {
  uint64_t value = 0;
  const unsigned char* p = text;
  if (limit == INT_MAX) {
    // No width: the run ends at the first non-digit, at the latest at the
    // NUL, so the loop needs no count.
    for (int digit; (digit = values[*p]) >= 0; ++p) {
      value = value * (kBase != 0 ? kBase : base) + static_cast<uint64_t>(digit);
    }
  } else {
    for (int digit; p - text < limit && (digit = values[*p]) >= 0; ++p) {
      value = value * (kBase != 0 ? kBase : base) + static_cast<uint64_t>(digit);
    }
  }
  *accumulator = value;
  return static_cast<int>(p - text);
}

int BaseOf(char conversion) {
  switch (conversion) {
    case 'x':
      return 16;
    case 'b':
      return 2;
    case 'o':
      return 8;
    default:
      return 10;
  }
}

// The text from the character `in` read last (the terminating NUL included).
const char* CurrentText(const ScanReader& in) {
  return in.last > 0 ? in.cursor - 1 : in.cursor;
}

}  // namespace

const char* IntTokenEnd(const char* text) {
  constexpr uint32_t kEnds = CLASS_EOT | CLASS_SPACE | CLASS_OP | CLASS_PUNCT;
  while (!HasAnyClass(*text, kEnds)) ++text;
  return text;
}

namespace {

// DetectIntBase; with `wantLetter` false, the form alone: the fallback's
// runs, which only name a letter, are not looked for.
char DetectForm(const char* text, IntBaseForm* form, bool wantLetter) {
  IntBaseForm found = IntBaseForm::kNone;
  char letter = 0;
  const char* digits = text;
  if (text[0] == '0' && IsPrefixLetter(text[1])) {
    found = IntBaseForm::kPrefix;
    letter = text[1];
    digits = text + 2;
  }
  const char* end = IntTokenEnd(digits);
  if (found == IntBaseForm::kNone && end > digits && IsSuffixLetter(end[-1])) {
    found = IntBaseForm::kSuffix;
    letter = end[-1];
  }
  const char* target = end;
  if (found != IntBaseForm::kNone) {
    *form = found;
    if (end == digits) return 0;
    const char* run = RunEnd(digits, DigitClassOf(letter));
    const bool accepted =
        found == IntBaseForm::kSuffix ? *run == letter : run == end;
    if (accepted) return letter == 'c' ? 'o' : letter == 'h' ? 'x' : letter;
    target = run;
  }
  *form = IntBaseForm::kNone;
  return wantLetter ? FallbackBase(text, target) : 0;
}

}  // namespace

char DetectIntBase(const char* text, IntBaseForm* form) {
  return DetectForm(text, form, true);
}

void StoreInteger(const ScanField& field, int64_t value) {
  if (field.is64) {
    *static_cast<int64_t*>(field.destination) = value;
  } else if (field.size == ScanSize::kShort) {
    *static_cast<int16_t*>(field.destination) = static_cast<int16_t>(value);
  } else {
    *static_cast<int32_t*>(field.destination) = static_cast<int32_t>(value);
  }
}

namespace {

// Takes a sign at the field's start; false when the width ends on it.
bool TakeSign(ScanReader& in, ScanField& field, bool* negative) {
  *negative = in.last == '-' && field.conversion != 'u';
  if (*negative || in.last == '+') {
    if (field.hasWidth && --field.width <= 0) return false;
    in.Read();
  }
  return true;
}

// Steps over an accepted "0x"-style prefix; false when the width cannot
// hold it.
bool TakePrefix(ScanReader& in, ScanField& field) {
  if (field.hasWidth) {
    if (field.width <= 2) {
      in.Unread();
      return false;
    }
    field.width -= 2;
  }
  in.Read();  // the prefix letter
  in.Read();  // the first digit
  return true;
}

// The digits of a fixed-base conversion read in one pass, when the run of
// them ends the number's token: then no prefix or suffix can name another
// base (the run does not start with one, and its last digit is no suffix
// letter), so the token needs no second look. False, with nothing taken,
// for every other field; DetectForm then decides.
bool TakePlainRun(const char* text, char conversion, int limit,
                  uint64_t* accumulator, int* taken) {
  if (conversion == 'i' || (text[0] == '0' && IsPrefixLetter(text[1])))
    return false;
  const auto* digits = reinterpret_cast<const unsigned char*>(text);
  const int8_t* values = DigitTableOf(conversion);
  const int count =
      conversion == 'x'   ? TakeDigits<16>(values, digits, limit, accumulator)
      : conversion == 'b' ? TakeDigits<2>(values, digits, limit, accumulator)
      : conversion == 'o' ? TakeDigits<8>(values, digits, limit, accumulator)
                          : TakeDigits<10>(values, digits, limit, accumulator);
  constexpr uint32_t kEnds = CLASS_EOT | CLASS_SPACE | CLASS_OP | CLASS_PUNCT;
  if (count == 0 || count >= limit || !HasAnyClass(text[count], kEnds) ||
      IsSuffixLetter(text[count - 1]))
    return false;
  *taken = count;
  return true;
}

// The digit run of any field, its base decided by DetectForm; steps over an
// accepted prefix and gives the suffix letter that the field may consume.
// False when the width cannot hold the prefix.
bool TakeDetectedRun(ScanReader& in, ScanField& field, uint64_t* accumulator,
                     int* taken, const char** suffix) {
  const char* digitsStart = CurrentText(in);
  IntBaseForm form = IntBaseForm::kNone;
  // Only %i reads in the detected base; the others need just the form.
  const bool wantLetter = field.conversion == 'i';
  const char letter = DetectForm(digitsStart, &form, wantLetter);
  // %i reads in the detected base; without one, it reads decimal digits.
  const char conversion =
      wantLetter ? (letter != 0 ? letter : 'd') : field.conversion;
  *suffix =
      form == IntBaseForm::kSuffix ? IntTokenEnd(digitsStart) - 1 : nullptr;
  if (form == IntBaseForm::kPrefix && !TakePrefix(in, field)) return false;

  // The digit run straight from the text: the current character is the
  // first candidate, and at most the width's places are taken.
  const int8_t* values = DigitTableOf(conversion);
  const uint64_t base = static_cast<uint64_t>(BaseOf(conversion));
  const auto* text = reinterpret_cast<const unsigned char*>(CurrentText(in));
  const int limit = field.hasWidth ? field.width : INT_MAX;
  *taken = base == 10 ? TakeDigits<10>(values, text, limit, accumulator)
                      : TakeDigits<0>(values, text, limit, accumulator, base);
  return true;
}

}  // namespace

bool ScanIntField(ScanReader& in, ScanField& field) {
  bool negative = false;
  if (!TakeSign(in, field, &negative)) return false;
  uint64_t accumulator = 0;
  int taken = 0;
  const char* suffix = nullptr;
  if (!TakePlainRun(CurrentText(in), field.conversion,
                    field.hasWidth ? field.width : INT_MAX, &accumulator,
                    &taken) &&
      !TakeDetectedRun(in, field, &accumulator, &taken, &suffix)) {
    return false;
  }
  const int limit = field.hasWidth ? field.width : INT_MAX;
  // The reader as the character-by-character reading leaves it: the last
  // digit taken when the width ran out, else the character after the run
  // read and, unless it is the suffix letter, left unread.
  in.Unread();
  in.Advance(taken);
  if (field.hasWidth) field.width -= taken;
  if (taken < limit) {
    in.Read();
    if (!(suffix != nullptr && CurrentText(in) == suffix)) in.Unread();
  }
  if (taken == 0) return false;
  if (negative) accumulator = 0 - accumulator;
  if (field.assign) StoreInteger(field, static_cast<int64_t>(accumulator));
  return true;
}

namespace {

// TakePlainRun for a decimal conversion, with the digits tested by
// subtraction instead of the table: the same run, the same refusals (a
// prefix, a run that does not end the token), no width.
bool TakePlainDecimalRun(const char* text, uint64_t* accumulator) {
  if (text[0] == '0' && IsPrefixLetter(text[1])) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  uint64_t value = 0;
  for (unsigned digit; (digit = *p - unsigned{'0'}) < 10; ++p)
    value = value * 10 + digit;
  const auto count = p - reinterpret_cast<const unsigned char*>(text);
  constexpr uint32_t kEnds = CLASS_EOT | CLASS_SPACE | CLASS_OP | CLASS_PUNCT;
  if (count == 0 || count >= INT_MAX ||
      !HasAnyClass(static_cast<char>(*p), kEnds))
    return false;
  *accumulator = value;
  return true;
}

}  // namespace

bool ScanBareIntField(const char* text, char conversion, void* destination) {
  const char* p = text;
  while (HasAnyClass(*p, CLASS_SPACE)) ++p;
  // The sign as ScanIntField takes it: '-' is no sign for %u.
  const bool negative = *p == '-' && conversion != 'u';
  if (negative || *p == '+') ++p;
  uint64_t accumulator = 0;
  int taken = 0;
  const bool decimal = conversion == 'd' || conversion == 'u';
  if (decimal ? !TakePlainDecimalRun(p, &accumulator)
              : !TakePlainRun(p, conversion, INT_MAX, &accumulator, &taken))
    return false;
  if (negative) accumulator = 0 - accumulator;
  *static_cast<int32_t*>(destination) = static_cast<int32_t>(accumulator);
  return true;
}
