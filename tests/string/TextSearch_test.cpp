// FindInText and FindAllInText against a plain reading of the rule: the
// needle's occurrences in the text up to its first NUL. Each text is copied
// into a block of exactly its length, so that a read past it shows under
// AddressSanitizer.
#include "string/TextSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The text, alone in a block of its length.
class ExactBlock {
 public:
  explicit ExactBlock(std::string_view text)
      : bytes_(new char[text.size()]), size_(text.size()) {
    std::copy(text.begin(), text.end(), bytes_.get());
  }
  const char *data() const { return bytes_.get(); }
  size_t size() const { return size_; }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_;
};

// The text up to its first NUL.
std::string_view CText(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// The reference: the first place of the needle in the C text, or -1.
long long FirstPlace(std::string_view text, std::string_view needle) {
  const size_t at = CText(text).find(needle);
  return at == std::string_view::npos ? -1 : static_cast<long long>(at);
}

// The reference of FindAllInText without limit: every place, each search
// going on past the occurrence before.
std::vector<long long> AllPlaces(std::string_view text,
                                 std::string_view needle) {
  const std::string_view c = CText(text);
  std::vector<long long> places;
  for (size_t at = c.find(needle); at != std::string_view::npos;
       at = c.find(needle, at + needle.size())) {
    places.push_back(static_cast<long long>(at));
  }
  return places;
}

long long PlaceOf(const char *found, const char *text) {
  return found == nullptr ? -1 : found - text;
}

// Searches `text` from each of its first places on, as a suffix that still
// ends with the block, and checks both functions against the references.
void ExpectAsReference(std::string_view text, std::string_view needle,
                       size_t starts = 1) {
  const ExactBlock block(text);
  for (size_t start = 0; start < starts && start <= text.size(); ++start) {
    const std::string_view rest = text.substr(start);
    const char *from = block.data() + start;
    SCOPED_TRACE(testing::Message() << "start " << start);
    EXPECT_EQ(
        PlaceOf(FindInText(from, rest.size(), needle.data(), needle.size()),
                from),
        FirstPlace(rest, needle));
    if (needle.empty()) continue;
    const std::vector<long long> expected = AllPlaces(rest, needle);
    std::vector<const char *> found(expected.size() + 1);
    const int count =
        FindAllInText(from, rest.size(), needle.data(), needle.size(), -1,
                      found.data(), static_cast<int>(found.size()));
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(found[i] - from, expected[i]) << "occurrence " << i;
    }
  }
}

std::string Filler(size_t n) {
  std::string text(n, ' ');
  for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>('c' + i % 20);
  return text;
}

TEST(TextSearch, FindsAsTheReference) {
  using namespace std::string_literals;
  const struct {
    const char *label;
    std::string text;
    std::string needle;
  } cases[] = {
      {"at the start", "ab" + Filler(40), "ab"},
      {"at the end", Filler(40) + "ab", "ab"},
      {"across the 16-byte step", Filler(15) + "abc" + Filler(30), "abc"},
      {"across a 64-byte block", Filler(62) + "abcd" + Filler(70), "abcd"},
      {"a NUL before the match", Filler(20) + "\0"s + "ab" + Filler(20), "ab"},
      {"a NUL after the match", Filler(20) + "ab\0ab"s + Filler(20), "ab"},
      {"a NUL first", "\0ab"s + Filler(40), "ab"},
      {"one byte", Filler(37) + "a" + Filler(3) + "a", "a"},
      {"two bytes", Filler(33) + "ba" + Filler(5), "ba"},
      {"three bytes", Filler(17) + "aab" + Filler(50), "aab"},
      {"17 bytes after a near miss",
       Filler(9) + "abcdefghijklmnopX" + "abcdefghijklmnopq" + Filler(9),
       "abcdefghijklmnopq"},
      {"empty needle", Filler(20), ""},
      {"empty needle, empty text", "", ""},
      {"text shorter than 16", "hello", "lo"},
      {"text shorter than the needle", "abc", "abcd"},
      {"cut by the end", Filler(30) + "NEEDL", "NEEDLE"},
      {"first byte everywhere", std::string(100, 'a') + "ab", "ab"},
      {"overlapping candidates", Filler(3) + "aaab" + Filler(40), "aab"},
      {"bytes above 127", Filler(21) + "\xE0\xFF\x80" + Filler(21), "\xFF\x80"},
      {"the text's own length", "abcdefghijklmnopqr", "abcdefghijklmnopqr"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    ExpectAsReference(c.text, c.needle, 33);
  }
}

// Long texts take the block skips; a NUL inside a skipped run must still end
// the search where it lies, and one after the needle in the block where the
// skip stops must not hide the needle.
TEST(TextSearch, LongRunsWithAndWithoutANul) {
  for (size_t length : {255, 256, 511, 512, 700, 2000}) {
    const std::string text = Filler(length);
    for (size_t at : {size_t{0}, length / 3, length - 6}) {
      std::string withNeedle = text;
      withNeedle.replace(at, 6, "NEEDLE");
      SCOPED_TRACE(testing::Message() << length << " " << at);
      ExpectAsReference(withNeedle, "NEEDLE", 40);
      // A NUL just after the needle lies in the block where a skip stops.
      for (size_t nul : {at / 2, at + 3, at + 8, length - 1}) {
        if (nul >= length) continue;
        std::string withNul = withNeedle;
        withNul[nul] = '\0';
        SCOPED_TRACE(testing::Message() << "NUL at " << nul);
        ExpectAsReference(withNul, "NEEDLE", 40);
      }
    }
  }
}

TEST(TextSearch, RandomTextsAgreeWithTheReference) {
  std::mt19937 random(18122026);
  for (int round = 0; round < 3000; ++round) {
    // Small alphabets make the first byte common and matches frequent.
    static constexpr char kBytes[] =
        "abab\xFF\xE0"
        "cdefghijklmnop";
    const size_t alphabet = 2 + random() % (sizeof kBytes - 3);
    std::string text(random() % (round % 16 == 0 ? 1500 : 120), ' ');
    for (char &ch : text) ch = kBytes[random() % alphabet];
    if (!text.empty() && random() % 4 == 0) text[random() % text.size()] = '\0';
    std::string needle(1 + random() % 18, ' ');
    for (char &ch : needle) ch = kBytes[random() % alphabet];
    if (text.size() >= needle.size() && random() % 2 == 0) {
      text.replace(random() % (text.size() - needle.size() + 1), needle.size(),
                   needle);
    }
    SCOPED_TRACE(testing::PrintToString(text) + " / " + needle);
    ExpectAsReference(text, needle, 3);
  }
}

TEST(TextSearch, FindAllStopsAtTheLimitAndStoresUpToTheCapacity) {
  const ExactBlock block("ab-ab-ab-ab-ab-ab-ab-ab");
  const char *found[3] = {};
  EXPECT_EQ(FindAllInText(block.data(), block.size(), "ab", 2, -1, found, 3),
            8);
  EXPECT_EQ(found[2] - block.data(), 6);
  EXPECT_EQ(FindAllInText(block.data(), block.size(), "ab", 2, 5, found, 3), 5);
  EXPECT_EQ(FindAllInText(block.data(), block.size(), "ab", 2, 2, found, 3), 2);
  EXPECT_EQ(FindAllInText(block.data(), block.size(), "ab", 2, -1, nullptr, 0),
            8);
}

}  // namespace
