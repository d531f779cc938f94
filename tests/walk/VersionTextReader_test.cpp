// Reading a file's text for its version: the outcome does not depend on
// how the reads come (short reads, one byte at a time, the whole at once),
// only on the text up to its end or first NUL.
#include "walk/VersionTextReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

struct Outcome {
  int error;
  bool found;
  std::string value;
  bool operator==(const Outcome&) const = default;
};

// Reads `text` in pieces of at most `piece` bytes, whatever is asked for.
Outcome ReadInPieces(VersionTextReader& reader, const std::string& text,
                     size_t piece) {
  size_t at = 0;
  int error = reader.Read("Str", [&](char* buffer, size_t count) {
    size_t take = std::min({count, piece, text.size() - at});
    std::copy_n(text.data() + at, take, buffer);
    at += take;
    return static_cast<int64_t>(take);
  });
  return {error, reader.Result().Found(), reader.Result().Value()};
}

TEST(VersionTextReader, SameOutcomeWhateverTheReadsGive) {
  const std::string key = "VERSION_STR";
  const struct {
    std::string text;
    bool found;
    std::string value;
  } cases[] = {
      {key + " \"1.2\"", true, "1.2"},
      {"", false, ""},
      // Across the end of the first read, and far past it.
      {std::string(VERSION_FIRST_READ - 5, ' ') + key + "\r\n \"3\"", true,
       "3"},
      {std::string(VERSION_FIRST_READ + VERSION_NEXT_READ + 9, 'x') + key +
           "\"4\"",
       true, "4"},
      // A NUL ends the text even when the definition follows it.
      {std::string("a\0b", 3) + key + " \"5\"", false, ""},
      {key + " \"6", true, "6"},  // an unterminated value runs to the end
  };
  VersionTextReader reader;
  for (const auto& test : cases) {
    for (size_t piece :
         {size_t{1}, size_t{7}, size_t{4096}, test.text.size()}) {
      SCOPED_TRACE(testing::Message()
                   << test.text.size() << " bytes in pieces of " << piece);
      Outcome expected{0, test.found, test.value};
      EXPECT_EQ(ReadInPieces(reader, test.text, std::max<size_t>(piece, 1)),
                expected);
    }
  }
}

TEST(VersionTextReader, AFailedReadLeavesNoVersion) {
  VersionTextReader reader;
  int calls = 0;
  int error = reader.Read("Str", [&](char* buffer, size_t) -> int64_t {
    if (calls++ == 0) {
      std::copy_n("VERSION_STR \"7", 14, buffer);
      return 14;
    }
    return -EIO;
  });
  EXPECT_EQ(error, EIO);
  EXPECT_FALSE(reader.Result().Found());
  EXPECT_EQ(reader.Result().Value(), "");
}

}  // namespace
