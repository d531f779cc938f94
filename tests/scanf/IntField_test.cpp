// Integer fields of the scanner and their base detection.
#include "scanf/IntField.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/support/ScanOf.h"
#include "scanf/ScanText.h"

namespace {

TEST(DetectIntBase, FindsThePrefixSuffixOrDigitsBase) {
  // clang-format off
  const struct {
    const char* text;
    char letter;
    IntBaseForm form;
  } cases[] = {
      {"0x1F", 'x', IntBaseForm::kPrefix},
      {"0b101", 'b', IntBaseForm::kPrefix},
      {"0c17", 'o', IntBaseForm::kPrefix},
      {"1Fh", 'x', IntBaseForm::kSuffix},
      {"777o", 'o', IntBaseForm::kSuffix},
      {"17c", 'o', IntBaseForm::kSuffix},
      {"101b", 'b', IntBaseForm::kSuffix},
      {"15d,", 'd', IntBaseForm::kSuffix},
      {"0123", 'd', IntBaseForm::kNone},  // decimal is tried before octal
      {"1010", 'd', IntBaseForm::kNone},
      {"cafe", 'x', IntBaseForm::kNone},
      {"12b", 'b', IntBaseForm::kNone},   // the binary run stops at '2'
      {"1FH", 0, IntBaseForm::kNone},     // letters are lower case only
      {"0X1F", 0, IntBaseForm::kNone},
      {"0x", 0, IntBaseForm::kPrefix},    // the prefix is still consumed
      {"0x1G", 0, IntBaseForm::kNone},    // digits do not reach the token end
      {"12z", 0, IntBaseForm::kNone},
      {"0777 rest", 'd', IntBaseForm::kNone},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    IntBaseForm form = IntBaseForm::kSuffix;
    EXPECT_EQ(DetectIntBase(c.text, &form), c.letter);
    EXPECT_EQ(form, c.form);
  }
}

// One integer directive followed by %n, which reports how much it consumed
// even when the field ended the text.
struct IntCase {
  const char* format;
  const char* text;
  int result;
  int64_t value;  // as the destination's type reads it
  int consumed;   // -1: not checked (the scan ended before %n)
};

int64_t ReadBack(const char* format, const unsigned char* bytes) {
  if (std::strstr(format, "I64")) {
    int64_t value;
    std::memcpy(&value, bytes, 8);
    return value;
  }
  if (std::strchr(format, 'h')) {
    int16_t value;
    std::memcpy(&value, bytes, 2);
    return value;
  }
  int32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}

size_t StoreSize(const char* format) {
  return std::strstr(format, "I64") ? 8 : std::strchr(format, 'h') ? 2 : 4;
}

TEST(IntField, ReadsSignsBasesWidthsAndStoreSizes) {
  // clang-format off
  const IntCase cases[] = {
      {"%d", "-12", 1, -12, 3},
      {"%u", "+12", 1, 12, 3},
      {"%u", "-12", 0, 0, -1},  // %u takes no minus sign
      {"%x", "1aB", 1, 0x1AB, 3},
      {"%b", "1012", 1, 5, 3},
      {"%o", "178", 1, 15, 2},
      {"%i", "0b101", 1, 5, 5},
      {"%i", "0o17", 1, 15, 4},
      {"%i", "17c", 1, 15, 3},  // the suffix is consumed
      {"%i", "1Fh", 1, 31, 3},
      {"%i", "0x1F", 1, 31, 4},
      {"%i", "010", 1, 10, 3},
      {"%i", "ff", 1, 255, 2},
      {"%i", "12z", 1, 12, 2},  // no base: the decimal digits count
      {"%i", "12b", 1, 1, 1},   // binary, up to the '2'
      {"%x", "15d,", 1, 0x15D, 3},  // the ',' stays for the next directive
      {"%i", "15d,", 1, 15, 3},
      {"%d", "0x1F", 1, 1, 3},  // every conversion skips an accepted prefix
      {"%3d", "12345", 1, 123, 3},
      {"%4x", "0x1F5", 1, 0x1F, 4},
      {"%2x", "0x1F", 0, 0, -1},  // the width cannot hold the prefix
      {"%1d", "-5", 0, 0, -1},    // the sign uses the only place
      {"%hd", "70000", 1, 70000 - 65536, 5},
      {"%ld", "-7", 1, -7, 2},
      {"%I64d", "5000000000", 1, 5000000000LL, 10},
      {"%I64d", "-9223372036854775808", 1, INT64_MIN, 20},
      {"%d", "99999999999", 1, 1215752191, 11},  // low 32 bits
      {"%d", "x", 0, 0, -1},
      {"%d", "", -1, 0, -1},
      {"%d", "+", -1, 0, -1},
      {"%i", "0x", -1, 0, -1},  // the prefix is consumed, then no digits
  };
  // clang-format on
  for (const IntCase& c : cases) {
    const std::string format = std::string(c.format) + "%n";
    SCOPED_TRACE(format + " on " + c.text);
    unsigned char bytes[8];
    std::memset(bytes, 0xA5, sizeof bytes);
    int consumed = -1;
    EXPECT_EQ(ScanOf(c.text, format.c_str(), bytes, &consumed), c.result);
    if (c.result > 0) {
      EXPECT_EQ(ReadBack(c.format, bytes), c.value);
      for (size_t i = StoreSize(c.format); i < sizeof bytes; ++i) {
        EXPECT_EQ(bytes[i], 0xA5) << "byte " << i << " written";
      }
    }
    EXPECT_EQ(consumed, c.consumed);
  }
}

TEST(IntField, SuppressedFieldsReadButStoreNothing) {
  int value = 0;
  EXPECT_EQ(ScanOf("1 2", "%*d %d", &value), 1);
  EXPECT_EQ(value, 2);
}

}  // namespace
