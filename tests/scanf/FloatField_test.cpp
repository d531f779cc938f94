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

namespace {

// A field without a width is read straight from the text; with a width too
// large to matter it goes character by character. Both must take the same
// characters and give the same value, bit for bit.
TEST(ScanFloatField, StraightReadingAgreesWithCharacterReading) {
  const std::string manyDigits(400, '7');
  // Fields about the limit of places: 348 and 349 digits, and an exponent
  // whose sign (which takes a place only with a width) keeps it under.
  const std::string justUnder(348, '7');
  const std::string atLimit(349, '7');
  const std::string signedExponent = std::string(346, '7') + "e+1";
  const char* const texts[] = {
      "-12345.6789e-3", "3.14",   "+2.5",   "1e+5",   "1e",    "1e+",
      "1.5E-2x",        ".5",     "5.",     "-0",     "-.e1",  ".",
      "1e400",          "1e-400", "0.1 2",  "12,5",   "--1",   "e5",
      "+",              "",       "00012.50000e0003",   manyDigits.c_str(),
      justUnder.c_str(), atLimit.c_str(), signedExponent.c_str(),
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    double straight = -1;
    double stepped = -1;
    int straightCount = -1;
    int steppedCount = -1;
    const int straightResult = ScanOf(text, "%lf%n", &straight, &straightCount);
    const int steppedResult =
        ScanOf(text, "%1000lf%n", &stepped, &steppedCount);
    EXPECT_EQ(straightResult, steppedResult);
    EXPECT_EQ(straightCount, steppedCount);
    EXPECT_EQ(0, std::memcmp(&straight, &stepped, sizeof straight));
  }
}

}  // namespace
