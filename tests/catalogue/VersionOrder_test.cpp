// Version texts in the order a reader expects, both directions, empty cells
// last; and the Version column sorts that way through the list's sort.
#include "catalogue/VersionOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/RowSort.h"

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(CompareVersions, PairsBothWays) {
  const struct {
    const char* left;
    const char* right;
    int order;  // of left against right
  } cases[] = {
      {"1.9", "1.10", -1},  // numbers, not text
      {"1.2.9", "1.2.10", -1},
      {"2", "10", -1},
      {"1.0", "1.0.1", -1},   // running out first goes first
      {"1.0", "1.0-1", -1},   // the dash separates as the dot does
      {"1.0.1", "1.0a", -1},  // a number before a text run
      {"1.0a", "1.0b", -1},
      {"2.0-Beta", "2.0-alpha", 1},  // text without case
      {"2.0-beta", "2.0-BETA", 1},   // equal pieces: the raw text decides
      {"v1.9", "v1.10", -1},
      {"1.02", "1.2", -1},  // equal numbers: the text decides
      {"1.2", "1.2", 0},
      {"007", "7", -1},
      {"99999999999999999999", "100000000000000000000", -1},  // no overflow
      {"00000000000000000000001", "2", -1},
      {"1..2", "1.2", -1},  // empty pieces between separators
      {"1.2.", "1.2", 1},
      {"-", "1", -1},  // separators only: no pieces at all
      {"z", "", -1},   // the empty text last
      {"", "", 0},
      {"\xC0", "a", 1},  // bytes above 127 after ASCII letters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
    EXPECT_EQ(Sign(CompareVersions(c.left, c.right)), c.order);
    EXPECT_EQ(Sign(CompareVersions(c.right, c.left)), -c.order);
  }
}

TEST(VersionSortOrder, BothDirectionsEmptyLastAndStable) {
  // Positions 0..7; positions 2 and 6 hold the same version, 3 and 7 are
  // empty: equal cells keep their order in both directions.
  const std::vector<std::string_view> cells = {"1.10",     "1.9", "2.0", "",
                                               "1.0-beta", "10",  "2.0", ""};
  EXPECT_EQ(VersionSortOrder(cells, false),
            (std::vector<int>{4, 1, 0, 2, 6, 5, 3, 7}));
  EXPECT_EQ(VersionSortOrder(cells, true),
            (std::vector<int>{5, 2, 6, 0, 1, 4, 3, 7}));
  EXPECT_TRUE(VersionSortOrder({}, false).empty());
}

TEST(VersionSortOrder, IsTheVersionColumnsSort) {
  EXPECT_EQ(FILE_COLUMNS[COLUMN_VERSION].kind, SORT_VERSION);
  const std::vector<std::string_view> cells = {"1.10", "", "1.9"};
  EXPECT_EQ(SortOrder(cells, SORT_VERSION, 1), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(SortOrder(cells, SORT_VERSION, 0), (std::vector<int>{0, 2, 1}));
}

}  // namespace
