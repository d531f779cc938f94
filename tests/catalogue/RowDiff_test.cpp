// Matching rows of two listings where names are equal without case, where
// a move cannot be told, and where the rows do not come in list order.
#include "catalogue/RowDiff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows of "entry|file|version" texts, in the order given.
ReportRows RowsOf(const std::vector<std::vector<std::string>>& rows) {
  ReportRows list;
  for (const auto& row : rows)
    list.AppendRow({row[0], row[1], row[2], "01.01.2020", "", "10"});
  return list;
}

// "change entry|file" per difference, named by the row it stands for.
std::vector<std::string> Described(const ReportRows& before,
                                   const ReportRows& after,
                                   bool withUnchanged = false) {
  std::vector<std::string> lines;
  for (const RowDifference& d : DiffRows(before, after, withUnchanged)) {
    const ReportRows& rows = d.newRow >= 0 ? after : before;
    const int row = d.newRow >= 0 ? d.newRow : d.oldRow;
    lines.push_back(std::string(RowChangeWord(d.change)) + " " +
                    rows.GetCellText(row, 0) + "|" + rows.GetCellText(row, 1));
  }
  return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

// Names equal without case: the same bytes match first, the rest pair as
// renames in order, and what is left over is removed or added, each where
// it stands by its bytes.
TEST(RowDiff, NamesEqualWithoutCaseMatchTheirOwnBytesFirst) {
  const ReportRows before = RowsOf({{"e", "A.h", "1"}, {"e", "a.h", "1"}});
  EXPECT_EQ(Described(before, RowsOf({{"e", "a.h", "1"}}), true),
            (Lines{"removed e|A.h", "unchanged e|a.h"}));
  EXPECT_EQ(Described(before, RowsOf({{"e", "a.H", "2"}, {"e", "a.h", "1"}})),
            (Lines{"renamed e|a.H"}));
  EXPECT_EQ(Described(RowsOf({{"e", "a.h", "1"}}),
                      RowsOf({{"E", "A.h", "1"}, {"e", "a.H", "1"}})),
            (Lines{"renamed E|A.h", "added e|a.H"}));
}

// A file name that leaves or arrives more than once cannot be paired.
TEST(RowDiff, OnlyUnambiguousMovesArePaired) {
  const ReportRows before =
      RowsOf({{"a", "s.h", "1"}, {"b", "s.h", "1"}, {"b", "t.h", "1"}});
  const ReportRows after = RowsOf({{"c", "S.h", "1"}, {"c", "t.h", "1"}});
  EXPECT_EQ(Described(before, after),
            (Lines{"removed a|s.h", "removed b|s.h", "moved-out b|t.h",
                   "added c|S.h", "moved-in c|t.h"}));
}

// Rows in another order (a list sorted by the user) compare as the scan's
// order would.
TEST(RowDiff, RowsOutOfListOrderAreOrderedFirst) {
  const ReportRows sorted =
      RowsOf({{"a", "x.h", "1"}, {"b", "y.h", "1"}, {"b", "z.h", "1"}});
  const ReportRows shuffled =
      RowsOf({{"b", "z.h", "2"}, {"a", "x.h", "1"}, {"b", "y.h", "1"}});
  EXPECT_EQ(Described(sorted, shuffled), (Lines{"changed b|z.h"}));
  EXPECT_EQ(Described(shuffled, sorted), (Lines{"changed b|z.h"}));
  EXPECT_TRUE(Described(shuffled, shuffled).empty());
}
