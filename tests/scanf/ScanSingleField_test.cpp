// The short way for one-directive formats against the full engine: for
// every text and format of a table, both give the same result, store the
// same bytes and take the same formats.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>

#include "scanf/ScanEngine.h"

namespace {

struct Outcome {
  bool taken = false;  // the short way took the format
  int result = 0;
};

Outcome ByEngine(const char* text, const char* format, ...) {
  Outcome outcome;
  va_list args;
  va_start(args, format);
  ScanEngine engine(text, format, args);
  outcome.result = engine.Run();
  va_end(args);
  return outcome;
}

Outcome ByShortWay(const char* text, const char* format, ...) {
  Outcome outcome;
  va_list args;
  va_start(args, format);
  outcome.taken = ScanSingleField(text, format, args, &outcome.result);
  va_end(args);
  return outcome;
}

TEST(ScanSingleField, AgreesWithTheEngine) {
  const char* const texts[] = {
      "",        "   -1234567", "+42",   "-",        "7fA3c9",   "0x1F",
      "1Fh",     "0b101",       "101b",  "077",      "12abc",    "9d",
      "1bc ",    "ab,cd",       "  xyz", "\x1A",     "-12345.6789e-3",
      "3.14",    "1e+5",        "1e",    ".5",       "-.e1",     "nan",
      "qqqzz1",  "Z",           "0d12",  "12.5e-2x", "00012,3",  "0x",
      "+",       "\t12\n",     "1b",    "12h",      "0o17",     "17o",
      "99999999999", "-2147483649", "4294967295+1", "  0",   "12;",
      "1e999",   "-0.0",        "\t.5e+3,", "1.2.3",
  };
  const char* const formats[] = {
      "%d",     "%i",     "%x",       "%X",     "%o",     "%b",
      "%u",     "%hd",    "%I64d",    "%3d",    "%1x",    "%2i",
      "%lf",    "%F",     "%le",      "%4lf",   "%[a-z]", "%[^,]",
      "%3[a-z]", "%[]",   "%[-]",     "%[^]",   "%[a-]",  "%[z-a0-9]",
      "%[x",    "%[~,]",  "%[\\x41]", "%[[:alpha:]]",     "%.2[a-z]",
      "%*d",    "%0d",    "%d ",      " %d",    "%d%d",   "%.1lf",
      "%s",     "%c",     "%n",       "%",      "%f",     "%e",
      "%E",     "%Lf",
  };
  for (const char* text : texts) {
    for (const char* format : formats) {
      SCOPED_TRACE(std::string("text \"") + text + "\", format \"" + format +
                   "\"");
      // Room for every destination a format of the table asks for.
      unsigned char a[64];
      unsigned char b[64];
      std::memset(a, 0xEE, sizeof a);
      std::memset(b, 0xEE, sizeof b);
      const Outcome shortWay = ByShortWay(text, format, a, a + 32);
      const Outcome engine = ByEngine(text, format, b, b + 32);
      if (!shortWay.taken) continue;
      EXPECT_EQ(shortWay.result, engine.result);
      EXPECT_EQ(0, std::memcmp(a, b, sizeof a));
    }
  }
}

TEST(ScanSingleField, TakesOnlyOneDirectiveFormats) {
  // Room for whatever a taken format stores: an int, a double or a text.
  alignas(double) char value[16] = {};
  const struct {
    const char* format;
    bool taken;
  } cases[] = {
      {"%d", true},      {"%lf", true},     {"%[a-z]", true},
      {"%5x", true},     {"%d ", false},    {" %d", false},
      {"%*d", false},    {"%0d", false},    {"%.2[a-z]", false},
      {"%[~,]", false},  {"%[\\]]", false}, {"%s", false},
      {"x%d", false},    {"%n", false},     {"%[a", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(ByShortWay("12", c.format, value).taken, c.taken);
  }
}

}  // namespace
