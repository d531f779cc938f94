// Float fields of the scanner and rounding to decimal places.
#include "scanf/FloatField.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>

#include "tests/support/ScanOf.h"
#include "scanf/ScanText.h"

namespace {

TEST(RoundToPlaces, RoundsHalfUp) {
  // clang-format off
  const struct {
    double value;
    int places;
    double rounded;
  } cases[] = {
      {2.346, 2, 2.35},
      {2.5, 0, 3.0},
      {-2.5, 0, -2.0},
      {-2.3, 0, -2.0},
      {-2.7, 0, -3.0},
      {3e9, 0, 3e9},         // beyond 32 bits: no wrap
      {12.5, 9, 12.5},       // 1.25e10 scaled
      {-4294967296.25, 1, -4294967296.2},
      {0.1, 400, 0.1},       // 10^400 is no double: nothing to round
      {1e10, 300, 1e10},     // the scaled value is no double either
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.places));
    EXPECT_DOUBLE_EQ(RoundToPlaces(c.value, c.places), c.rounded);
  }
}

// One float directive, then %n for what it consumed.
struct FloatCase {
  const char* format;
  const char* text;
  int result;
  double value;
  int consumed;  // -1: the scan ended before %n
};

TEST(FloatField, ReadsSignsFractionsExponentsAndWidths) {
  // clang-format off
  const FloatCase cases[] = {
      {"%e", "-1.5e3", 1, -1500, 6},
      {"%e", "1.5e+2", 1, 150, 6},
      {"%e", ".5", 1, 0.5, 2},
      {"%e", "5.", 1, 5, 2},
      {"%e", "1.5e", 1, 1.5, 4},   // a dangling exponent adds nothing
      {"%e", "2e-x", 1, 2, 3},
      {"%e", "1.5E2", 1, 150, 5},
      {"%E", "+7", 1, 7, 2},
      {"%2e", "123", 1, 12, 2},
      {"%4e", "-1.5e3", 1, -1.5, 4},  // the sign uses one place
      {"%3e", "1e-5", 1, 1, 3},       // so does the exponent's sign
      {"%.2e", "3.14159", 1, 3.14, 7},
      {"%.0e", "2.5", 1, 3, 3},
      {"%.400e", "2.5", 1, 2.5, 3},
      {"%le", "0.25", 1, 0.25, 4},
      {"%lf", "0.1", 1, 0.1, 3},
      {"%hf", "0.1", 1, 0.1, 3},
      {"%e", "e5", 0, 0, -1},
      {"%e", ".e5", 0, 0, -1},
      {"%e", "-", -1, 0, -1},
      {"%1e", "-5", 0, 0, -1},
      {"%e", "", -1, 0, -1},
  };
  // clang-format on
  for (const FloatCase& c : cases) {
    const std::string format = std::string(c.format) + "%n";
    SCOPED_TRACE(format + " on " + c.text);
    double value = -99;
    int consumed = -1;
    EXPECT_EQ(ScanOf(c.text, format.c_str(), &value, &consumed), c.result);
    if (c.result > 0) {
      EXPECT_DOUBLE_EQ(value, c.value);
    }
    EXPECT_EQ(consumed, c.consumed);
  }
}

TEST(FloatField, FloatConversionAtDefaultSizeStoresFourBytes) {
  for (const char* format : {"%F", "%If", "%I64f", "%ff"}) {
    SCOPED_TRACE(format);
    unsigned char bytes[8];
    std::memset(bytes, 0xA5, sizeof bytes);
    EXPECT_EQ(ScanOf("0.1", format, bytes), 1);
    float stored;
    std::memcpy(&stored, bytes, sizeof stored);
    EXPECT_EQ(stored, 0.1f);
    EXPECT_EQ(bytes[4], 0xA5);
  }
}

TEST(FloatField, TakesAtMost349Places) {
  // 349 zeros, then digits that the field must leave for the next one.
  const std::string text = std::string(349, '0') + "1234";
  double value = -1;
  int consumed = 0;
  int rest = 0;
  EXPECT_EQ(ScanOf(text.c_str(), "%e%n%d", &value, &consumed, &rest), 2);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(consumed, 349);
  EXPECT_EQ(rest, 1234);
  EXPECT_EQ(ScanOf(text.c_str(), "%1000e%n", &value, &consumed), 1);
  EXPECT_EQ(consumed, 349);
}

}  // namespace
