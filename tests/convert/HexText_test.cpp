// Hex dumps, plain and mixed with printable runs.
#include <gtest/gtest.h>

#include <string>

#include "string/LibString.h"

namespace {

// Dumps byte strings in both modes through one helper, which passes an explicit length so that
// zero bytes reach FormatHex, and checks that the returned copy matches the changed string.
std::string Dump(const std::string& bytes, int mixed, const char* prefix) {
  LibString text;
  const LibString copy = text.FormatHex(
      bytes.data(), static_cast<int>(bytes.size()), mixed, prefix);
  EXPECT_STREQ(copy, text);
  return std::string(text.GetText(), text.GetLength());
}

// The prefix opens each printable run, not each character, and one space parts neighbouring items:
// 41 42 0D 0A 43 gives 'AB, 0D, 0A, 'C.
TEST(FormatHex, MixedMarksPrintableRunsAndSpacesControlBytes) {
  struct {
    std::string bytes;
    const char* prefix;
    std::string expected;
  } const cases[] = {
      {"AB\r\nC", "'", "'AB 0D 0A 'C"},
      {"AB\r\nC", nullptr, "AB 0D 0A C"},
      {std::string("\0A", 2), nullptr, "00 A"},
      {std::string("\0A", 2), "'", "00 'A"},
      {"\x01\x02", "'", "01 02"},
      {"AB", "'", "'AB"},
      {"\x1F\x20", nullptr, "1F  "},  // 0x20 is the first printable byte
      {"\x7F\x80\xFF", "#", "#\x7F\x80\xFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Dump(c.bytes, 1, c.prefix), c.expected);
  }
}

TEST(FormatHex, PlainIsUpperCaseDigitsOnly) {
  EXPECT_EQ(Dump("AB\r\nC", 0, "'"), "41420D0A43");
  EXPECT_EQ(Dump(std::string("\0\xFF", 2), 0, nullptr), "00FF");
}

// A zero or negative count ignores the data pointer's bytes and still replaces the old text.
TEST(FormatHex, NoBytesGiveAnEmptyString) {
  LibString text("old");
  EXPECT_STREQ(text.FormatHex("abc", 0, 1, nullptr), "");
  EXPECT_STREQ(text.FormatHex("abc", -3, 0, nullptr), "");
  EXPECT_STREQ(text, "");
}

}  // namespace
