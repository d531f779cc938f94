// Tests of LibString formatting: the length estimate and the areas it gives,
// the writer's conventions, outputs the estimate does not cover, and the
// writer against the C library's snprintf.
#include <gtest/gtest.h>

#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/StringResources.h"
#include "string/FormatWriter.h"
#include "string/LibString.h"

namespace {

int Estimate(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int estimate = LibString::EstimateFormatLength(format, args);
  va_end(args);
  return estimate;
}

int Measure(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int length = WriteFormatted(nullptr, 0, format, args);
  va_end(args);
  return length;
}

std::string Text(const LibString& s) {
  return std::string(s.GetText(), s.GetLength());
}

int Area(const LibString& s) { return s.GetHeader()->nBufferLength; }

template <typename... Args>
std::string Formatted(const char* format, Args... args) {
  LibString s;
  s.Format(format, args...);
  return Text(s);
}

template <typename... Args>
std::string CLibrary(const char* format, Args... args) {
  const int length = std::snprintf(nullptr, 0, format, args...);
  std::string out(length, '\0');
  std::snprintf(out.data(), out.size() + 1, format, args...);
  return out;
}

TEST(LibStringFormat, EstimateFollowsFixedAllowances) {
  const char16_t wide[] = u"abc";
  struct Case {
    const char* label;
    int estimate;
    int expected;
  } cases[] = {
      {"empty format", Estimate(""), 0},
      {"%d with 5", Estimate("%d", 5), 33},
      {"VERSION_%s", Estimate("VERSION_%s", "ABC"), 12},
      {"%5.1s cut then raised", Estimate("%5.1s", "hello"), 6},
      {"%s null", Estimate("%s", static_cast<const char*>(nullptr)), 7},
      {"%s empty counts 1", Estimate("%s", ""), 2},
      {"%#x adds 2", Estimate("%#x", 1), 35},
      {"100%%", Estimate("100%%"), 4},
      {"%f", Estimate("%f", 1.0), 313},
      {"%.5f", Estimate("%.5f", 1.0), 318},
      {"%10.3e", Estimate("%10.3e", 1.0), 129},
      {"%I64d", Estimate("%I64d", int64_t{1}), 33},
      {"%*d width 40", Estimate("%*d", 40, 7), 41},
      {"%c", Estimate("%c", 'x'), 3},
      {"%10c", Estimate("%10c", 'x'), 11},
      {"%ls counts units", Estimate("%ls", wide), 4},
      {"%p", Estimate("%p", &wide), 33},
      {"%n", Estimate("%n", static_cast<int*>(nullptr)), 1},
      {"%E gets no allowance", Estimate("%E", 1.0), 1},
      {"lone % at the end", Estimate("ab%"), 2},
      {"unknown conversion", Estimate("%y"), 1},
      // The 64-bit value is taken whole, so the text after it is measured.
      {"%I64d then %s", Estimate("%I64d %s", int64_t{1} << 40, "abcdef"), 41},
      // %E takes its double, so the text after it is measured.
      {"%E then %s", Estimate("%E%s", 1.0, "abcdef"), 8},
      // Huge precisions are counted, never written.
      {"%.100000000f", Estimate("%.100000000f", 1.5), 100000313},
      {"%.2147483000f", Estimate("%.2147483000f", 1.5), 2147483313},
      {"%*d past INT_MAX saturates", Estimate("%*dx", INT_MAX, 1), INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.estimate, c.expected);
  }
}

TEST(LibStringFormat, AreaComesFromTheEstimate) {
  LibString s("old content");
  s.Format("%d", 5);
  EXPECT_EQ(Text(s), "5");
  EXPECT_EQ(Area(s), 36);
  s.Format("VERSION_%s", "ABC");
  EXPECT_EQ(Text(s), "VERSION_ABC");
  EXPECT_EQ(Area(s), 16);
  s.Format("");
  EXPECT_EQ(Text(s), "");
  EXPECT_EQ(Area(s), 4);
  s.Format("%*d", 40, 7);
  EXPECT_EQ(Text(s), std::string(39, ' ') + "7");
  EXPECT_EQ(Area(s), 44);
}

// One integer conversion alone is written straight into a block of the
// same area: the same text as the C library's, the locale kept, and the
// same area as a fresh block.
TEST(LibStringFormat, BareIntegerIntoAKeptBlock) {
  // Every count of digits, and the values on either side of each change.
  std::vector<int> values = {INT_MIN, -1234567, -1, 0, 7, 255, INT_MAX};
  for (int64_t power = 1; power <= INT_MAX; power *= 2) {
    for (const int64_t near : {power - 1, power, power + 1})
      if (near <= INT_MAX) values.push_back(static_cast<int>(near));
  }
  for (int64_t power = 10; power <= INT_MAX; power *= 10) {
    values.push_back(static_cast<int>(power - 1));
    values.push_back(static_cast<int>(power));
  }
  for (const char* format : {"%d", "%i", "%u", "%o", "%x", "%X"}) {
    for (const int value : values) {
      SCOPED_TRACE(std::string(format) + " of " + std::to_string(value));
      LibString s;
      s.Format("%d", 1);  // a block of the area the next Format gives
      s.SetLocale(25, 1);
      s.Format(format, value);
      EXPECT_EQ(Text(s), CLibrary(format, value));
      EXPECT_EQ(Area(s), 36);
      EXPECT_EQ(s.GetLocale(), 0x0419u);
    }
  }
}

// %f with up to 9 places is written by exact integer arithmetic when the
// scaled value fits 64 bits: it must round exactly as the C library does,
// ties to even included, on either side of every limit of that way.
TEST(LibStringFormat, FixedPlacesRoundAsTheCLibrary) {
  std::vector<double> values = {0.0,    0.125,  0.375,  2.5,     0.5,
                                1.5,    1e15 + 0.5, 4503599627370495.5,
                                5e-324, 1e-5,   0.045,  1.005,   1e17,
                                1.8e19, 1.8e18, 1.8e10, 1.7e10, 9.5,
                                999999.9999999, 0.0000000005,
                                0.0000000015, 18446744073709551615.0};
  std::mt19937_64 random(20261218);
  for (int i = 0; i < 3000; ++i) {
    const double unit = std::uniform_real_distribution<double>(0, 1)(random);
    values.push_back(std::ldexp(unit, static_cast<int>(random() % 110) - 45));
    // Exact ties: odd multiples of 2^-k, at any number of places.
    values.push_back(std::ldexp(static_cast<double>(random() % 4096 * 2 + 1),
                                -static_cast<int>(random() % 12)));
  }
  for (int places = 0; places <= 10; ++places) {
    const std::string format = "%." + std::to_string(places) + "f";
    for (const double value : values) {
      for (const double signed_value : {value, -value}) {
        SCOPED_TRACE(format + " of " + std::to_string(signed_value));
        EXPECT_EQ(Formatted(format.c_str(), signed_value),
                  CLibrary(format.c_str(), signed_value));
      }
    }
  }
}

TEST(LibStringFormat, WindowsConventions) {
  EXPECT_EQ(Formatted("plain text"), "plain text");
  EXPECT_EQ(Formatted("100%%"), "100%");
  EXPECT_EQ(Formatted("%.2X", 10), "0A");
  EXPECT_EQ(Formatted("%%%02X", 255), "%FF");
  EXPECT_EQ(Formatted("%I64d|%d", int64_t{-1234567890123456789}, 42),
            "-1234567890123456789|42");
  EXPECT_EQ(Formatted("%I64X", ~uint64_t{0}), "FFFFFFFFFFFFFFFF");
  // l and h size no number: %ld is 32-bit, %hd is 16-bit.
  EXPECT_EQ(Formatted("%ld|%lu|%hd", -1, -1, 65537), "-1|4294967295|1");
  EXPECT_EQ(Formatted("%s|%.2s|%8s", static_cast<const char*>(nullptr),
                      static_cast<const char*>(nullptr),
                      static_cast<const char*>(nullptr)),
            "(null)|(n|  (null)");
  // Wide texts and characters are 16-bit units written as code page 1251.
  EXPECT_EQ(Formatted("%S|%ls|%hS|%s", u"Да", u"ок", "ab", "cd"),
            std::string("Да|ок"_cp1251) + "|ab|cd");
  EXPECT_EQ(Formatted("%.1S|%S", u"\u4E2Dx", static_cast<char16_t*>(nullptr)),
            "?|(null)");
  EXPECT_EQ(Formatted("%C|%lc|%c|%hC", u'Ж', u'\u4E2D', 'z', 'y'),
            std::string("Ж"_cp1251) + "|?|z|y");
  EXPECT_EQ(Formatted("[%-3c][%3c]", 'a', 'b'), "[a  ][  b]");
  // The 0 flag pads texts and characters with zeros, as the Windows runtime.
  EXPECT_EQ(Formatted("%05s|%03c|%-05s|", "ab", 'x', "ab"), "000ab|00x|ab   |");
  EXPECT_EQ(Formatted("%p|%20p", reinterpret_cast<void*>(0xAB12), nullptr),
            "000000000000AB12|    0000000000000000");
  EXPECT_EQ(Formatted("%E|%G", 1234.5, 0.000012345), "1.234500E+03|1.2345E-05");
}

TEST(LibStringFormat, ArgumentsStayInStepWithOddConversions) {
  int untouched = 17;
  EXPECT_EQ(Formatted("%d%n%d", 1, &untouched, 2), "12");
  EXPECT_EQ(untouched, 17);
  // Unknown conversions and text conversions with I64 take no argument and
  // print their conversion character.
  EXPECT_EQ(Formatted("%y%I64s%I64c%d", 7), "ysc7");
  EXPECT_EQ(Formatted("%5%|%d", 3), "%|3");
  EXPECT_EQ(Formatted("ab%"), "ab");
  EXPECT_EQ(Formatted("ab%-5"), "ab");
  // A * among the flags takes the width; digits after it are not a width.
  EXPECT_EQ(Formatted("%-*d|", 4, 1), "1   |");
  EXPECT_EQ(Formatted("%*5d", 3, 9), "5d");
  // L, F and N change nothing: %Lf takes a double.
  EXPECT_EQ(Formatted("%Lf|%d", 0.5, 3), "0.500000|3");
}

TEST(LibStringFormat, OutputLongerThanTheEstimateIsComplete) {
  struct Case {
    const char* label;
    std::string written;
    int measured;
    std::string expected;
  } cases[] = {
      {"negative * width", Formatted("%*d|", -60, 7), Measure("%*d|", -60, 7),
       "7" + std::string(59, ' ') + "|"},
      {"negative * precision", Formatted("%.*s", -1, "hello"),
       Measure("%.*s", -1, "hello"), "hello"},
      {"%E", Formatted("%E", 1e100), Measure("%E", 1e100),
       CLibrary("%E", 1e100)},
      {"%f wider than its allowance", Formatted("%500f", 1.5),
       Measure("%500f", 1.5), CLibrary("%500f", 1.5)},
      {"largest %f, just inside its allowance", Formatted("%.20f", -1e308),
       Measure("%.20f", -1e308), CLibrary("%.20f", -1e308)},
      {"%E runs", Formatted("%E%E%E%E%E", 1.0, 2.0, 3.0, 4.0, 5.0),
       Measure("%E%E%E%E%E", 1.0, 2.0, 3.0, 4.0, 5.0),
       CLibrary("%E%E%E%E%E", 1.0, 2.0, 3.0, 4.0, 5.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.written, c.expected);
    EXPECT_EQ(c.measured, static_cast<int>(c.expected.size()));
  }
}

// One conversion may write up to 2^20 characters by its width or a number's
// precision; one that asks for more empties the string at once, without
// building the output first.
TEST(LibStringFormat, ConversionsAskingForTooMuchFailAtOnce) {
  const int bound = 1 << 20;
  const struct {
    const char* label;
    void (*format)(LibString&);
  } tooMuch[] = {
      {"%.100000000f", [](LibString& s) { s.Format("%.100000000f", 1.5); }},
      {"%.2147483000f", [](LibString& s) { s.Format("%.2147483000f", 1.5); }},
      {"%.*e", [](LibString& s) { s.Format("%.*e", (1 << 20) + 1, 1.5); }},
      {"%2000000d", [](LibString& s) { s.Format("a%2000000d", 7); }},
      {"%.2000000x", [](LibString& s) { s.Format("%.2000000x", 7); }},
      {"%*s", [](LibString& s) { s.Format("%*s", -(1 << 21), "a"); }},
      {"%*c", [](LibString& s) { s.Format("%*c", INT_MIN, 'a'); }},
      {"%3000000p", [](LibString& s) { s.Format("%3000000p", &s); }},
  };
  for (const auto& c : tooMuch) {
    SCOPED_TRACE(c.label);
    LibString s("old");
    s.SetLocale(25, 1);
    c.format(s);
    EXPECT_EQ(Text(s), "");
    EXPECT_EQ(Area(s), 4);
    EXPECT_EQ(s.GetLocale(), 0x0419u);
  }
  LibString s;
  s.Format("%.*d", bound, 7);
  EXPECT_EQ(s.GetLength(), bound);
  EXPECT_EQ(Text(s).substr(bound - 2), "07");
  s.Format("%*s|", bound, "a");
  EXPECT_EQ(s.GetLength(), bound + 1);
  // A text's precision only cuts, whatever its size.
  s.Format("%.2147483000s", "abc");
  EXPECT_EQ(Text(s), "abc");
}

TEST(LibStringFormat, OwnTextAsArgument) {
  LibString s("abc");
  s.Format("%s!", s.GetText());
  EXPECT_EQ(Text(s), "abc!");
  // The same when the first area is too small and a second one is needed.
  s.Format("%s%*d", s.GetText(), -50, 1);
  EXPECT_EQ(Text(s), "abc!1" + std::string(49, ' '));
}

TEST(LibStringFormat, KeepsLocaleAndEmptiesOnWriterFailure) {
  LibString s;
  s.SetLocale(25, 1);
  s.Format("%d", 5);
  EXPECT_EQ(s.GetLocale(), 0x0419u);
  // Longer than any string can be.
  s.Format("%*s%*s", -(INT_MAX / 2 + 1), "a", -(INT_MAX / 2 + 1), "b");
  EXPECT_EQ(Text(s), "");
  EXPECT_EQ(s.GetLocale(), 0x0419u);
}

TEST(LibStringFormat, FormatResource) {
  static const StringResource table[] = {{7001, "id=%d, %s"}};
  RegisterStringTable(table, 1);
  LibString s("before");
  s.FormatResource(ResourceId{7001}, 5, "x");
  EXPECT_EQ(Text(s), "id=5, x");
  s.FormatResource(ResourceId{7002}, 6, "y");
  EXPECT_EQ(Text(s), "id=5, x");
  RegisterStringTable(nullptr, 0);
}

TEST(LibStringFormat, DebugDump) {
  EXPECT_EQ(Text(LibString().DebugDump("name")),
            " var: name = '';\r\n nStringLength = 0;\r\n"
            " nBufferLength = 4;\r\n\r\n");
  LibString s;
  s.Format("%s", "hello");
  EXPECT_EQ(Text(s.DebugDump("s")),
            " var: s = 'hello';\r\n nStringLength = 5;\r\n"
            " nBufferLength = 8;\r\n\r\n");
}

}  // namespace

namespace {

// Random conversions where this writer and the C library agree, checked
// byte for byte against snprintf and against the measuring pass.
class DifferentialCase {
 public:
  explicit DifferentialCase(std::mt19937& random) : random_(random) {}

  void Run() {
    const char conversion = Pick("diuoxXcsefgEG");
    std::string format = "<%" + Flags(conversion);
    const bool widthStar = Chance(5);
    const int width = widthStar ? Uniform(-30, 30) : Uniform(0, 25);
    if (widthStar) {
      format += '*';
    } else if (width > 0) {
      format += std::to_string(width);
    }
    const bool precisionStar = Chance(6);
    const int precision = Uniform(precisionStar ? -3 : 0, 20);
    if (precisionStar) {
      format += ".*";
    } else if (Chance(2)) {
      format += "." + std::to_string(precision);
    }
    format += conversion;
    format += '>';
    SCOPED_TRACE(format);
    switch (conversion) {
      case 'c':
        return Check(format, widthStar, width, precisionStar, precision,
                     Uniform(1, 255));
      case 's':
        return Check(format, widthStar, width, precisionStar, precision,
                     Text());
      case 'e':
      case 'f':
      case 'g':
      case 'E':
      case 'G':
        return Check(format, widthStar, width, precisionStar, precision,
                     Real());
      default:
        return Check(format, widthStar, width, precisionStar, precision,
                     Integer());
    }
  }

 private:
  int Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
  }
  bool Chance(int oneIn) { return Uniform(1, oneIn) == 1; }
  char Pick(const std::string& set) { return set[Uniform(0, set.size() - 1)]; }

  std::string Flags(char conversion) {
    // The 0 flag pads texts and characters with zeros here, as the Windows
    // runtime does; the C library leaves that undefined.
    const std::string flags =
        conversion == 'c' || conversion == 's' ? "-+ #" : "-+ #0";
    std::string out;
    for (int n = Uniform(0, 3); n > 0; --n) out += Pick(flags);
    return out;
  }

  int Integer() {
    static const int kEdges[] = {0, 1, -1, INT_MAX, INT_MIN, 255, -255};
    if (Chance(4)) return kEdges[Uniform(0, 6)];
    return static_cast<int>(random_());
  }
  double Real() {
    static const double kEdges[] = {0.0,       -0.0,    0.5,         -2.5,
                                    1e300,     -1e-300, 123456789.0, HUGE_VAL,
                                    -HUGE_VAL, NAN};
    if (Chance(4)) return kEdges[Uniform(0, 9)];
    return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random_),
                      Uniform(-60, 80));
  }
  const char* Text() {
    static const char* const kTexts[] = {
        "",
        "a",
        "hello",
        "text with spaces",
        "Абв 1251"_cp1251,
        "a rather longer text that is longer than thirty characters"};
    return kTexts[Uniform(0, 5)];
  }

  template <typename Value>
  void Check(const std::string& format, bool widthStar, int width,
             bool precisionStar, int precision, Value value) {
    const char* f = format.c_str();
    if (widthStar && precisionStar) return Same(f, width, precision, value);
    if (widthStar) return Same(f, width, value);
    if (precisionStar) return Same(f, precision, value);
    Same(f, value);
  }

  template <typename... Args>
  void Same(const char* format, Args... args) {
    const std::string expected = CLibrary(format, args...);
    ASSERT_EQ(Formatted(format, args...), expected);
    ASSERT_EQ(Measure(format, args...), static_cast<int>(expected.size()));
  }

  std::mt19937& random_;
};

// The size prefixes the random cases leave out: h narrows an int to short,
// I64 takes a 64-bit integer (ll for the C library).
TEST(LibStringFormat, SizePrefixesAgreeWithTheCLibrary) {
  struct Case {
    const char* format;
    const char* cFormat;
  } cases[] = {
      {"%hd|%hi|%hu", "%hd|%hi|%hu"},   {"%+08hx|%#ho|%-7hX|", "%+08hx|%#ho|%-7hX|"},
      {"%I64d|%I64u", "%lld|%llu"},     {"%#I64x|%.20I64o|%+ 30I64X", "%#llx|%.20llo|%+ 30llX"},
      {"%ld|%lx|%Lu", "%d|%x|%u"},
  };
  const long long values[] = {0, 1, -1, 65535, 70000, -32769, INT_MAX, INT_MIN,
                              LLONG_MAX, LLONG_MIN, 0x123456789ABCDEFLL};
  for (const Case& c : cases) {
    const bool wide = std::string(c.format).find("I64") != std::string::npos;
    for (const long long value : values) {
      SCOPED_TRACE(std::string(c.format) + " " + std::to_string(value));
      if (wide) {
        EXPECT_EQ(Formatted(c.format, value, value, value),
                  CLibrary(c.cFormat, value, value, value));
      } else {
        const int narrow = static_cast<int>(value);
        EXPECT_EQ(Formatted(c.format, narrow, narrow, narrow),
                  CLibrary(c.cFormat, narrow, narrow, narrow));
      }
    }
  }
}

TEST(LibStringFormat, AgreesWithTheCLibrary) {
  std::mt19937 random(20261215);
  for (int i = 0; i < 4000 && !testing::Test::HasFatalFailure(); ++i) {
    DifferentialCase(random).Run();
  }
}

}  // namespace
