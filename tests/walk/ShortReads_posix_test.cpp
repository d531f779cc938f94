// Reads that give fewer bytes than asked (network and FUSE file systems do
// this) must not end a file's text early: the batched reader goes on to the
// end of the file or the first NUL, as the file-by-file reader does, and
// both give the same rows.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/GatherListing.h"
#include "tests/support/TempTree.h"
#include "walk/FileListing.h"
#include "walk/UringReader.h"
#include "walk/VersionTextReader.h"

namespace {

// Limits every ring read for one scope.
class RingReadLimit {
 public:
  explicit RingReadLimit(size_t bytes) { LimitUringReadsForTests(bytes); }
  ~RingReadLimit() { LimitUringReadsForTests(0); }
  RingReadLimit(const RingReadLimit&) = delete;
  RingReadLimit& operator=(const RingReadLimit&) = delete;
};

struct Row {
  std::string entry, name, version;
  uint64_t size, time;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.entry << "|" << row.name << "|" << row.version << "|"
       << row.size << "|" << row.time;
}

std::vector<Row> RowsOf(const FileListing& listing) {
  std::vector<Row> rows;
  for (const ListedFile& file : listing.files) {
    rows.push_back({file.entryPath, file.name, file.version, file.size,
                    file.lastWriteTime});
  }
  return rows;
}

struct Fixture {
  const char* name;
  std::string text;
  const char* version;  // the one the file declares
};

TEST(ShortReads, BatchedReadsGoOnPastAShortPiece) {
  if (!UringReader().Start()) {
    GTEST_SKIP() << "io_uring cannot be used here (no liburing in the build, "
                    "or the kernel refuses it)";
  }
  const std::string far(20 * 1024, 'a');
  const Fixture files[] = {
      // The key straddles the 1- and 7-byte pieces.
      {"early.h", "VERSION_EARLY \"1\"\n", "1"},
      {"far.h", far + "\nVERSION_FAR \"2.0\"\n", "2.0"},
      // The key straddles the end of a full first read.
      {"edge.h",
       std::string(VERSION_FIRST_READ - 6, ' ') + "VERSION_EDGE \"3\"", "3"},
      // The value is split too, by every limit below.
      {"value.h", far + "VERSION_VALUE \"" + std::string(30, 'v') + "\"",
       "vvvvvvvvvvvvvvvvvvvvvvvvvvvvvv"},
      // A NUL ends the text, whatever follows.
      {"nul.h", std::string("abc\0", 4) + "VERSION_NUL \"4\"", ""},
      {"tiny.h", "x", ""},
      {"empty.h", "", ""},
  };
  TempTree tree;
  for (const Fixture& file : files) {
    tree.AddFile(std::string("crt/Sub/") + file.name, file.text);
  }
  const ListingSelection all = ListingSelection::Everything();

  const FileListing plain =
      GatherLibraryFiles(tree.Path(), all, nullptr, {1, FileReading::kPlain});
  ASSERT_TRUE(plain.problems.empty());
  const std::vector<Row> expected = RowsOf(plain);
  ASSERT_EQ(expected.size(), std::size(files));
  for (const Fixture& file : files) {
    bool seen = false;
    for (const Row& row : expected) {
      if (row.name != file.name) continue;
      seen = true;
      EXPECT_EQ(row.version, file.version) << file.name;
      EXPECT_EQ(row.size, file.text.size()) << file.name;
    }
    EXPECT_TRUE(seen) << file.name;
  }

  for (size_t limit : {size_t{1}, size_t{7}, size_t{0}}) {
    for (int readers : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "ring reads of at most " << limit
                                      << " bytes, " << readers << " readers");
      RingReadLimit scope(limit);
      const FileListing batched = GatherLibraryFiles(
          tree.Path(), all, nullptr, {readers, FileReading::kBatched, 0});
      EXPECT_TRUE(batched.problems.empty());
      EXPECT_EQ(RowsOf(batched), expected);
    }
  }
}

}  // namespace
