// Row comparison, date reading and the direction rules of column sorting,
// on plain rows without widgets.
#include "catalogue/RowSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "catalogue/ParseDate.h"
#include "tests/support/ReferenceSort.h"

namespace {

// Rows of (text cell, number cell, date cell), item data = position.
ReportRows MakeRows(const std::vector<std::array<const char*, 3>>& cells) {
  ReportRows rows;
  for (int column = 0; column < 3; ++column)
    rows.InsertColumn(column, {"", 0, 10});
  for (const auto& row : cells) {
    const int at = rows.InsertRow(rows.GetRowCount(), row[0]);
    rows.SetCellText(at, 1, row[1]);
    rows.SetCellText(at, 2, row[2]);
    rows.SetItemData(at, at);
  }
  return rows;
}

std::vector<std::string> Column(const ReportRows& rows, int column) {
  std::vector<std::string> cells;
  for (int row = 0; row < rows.GetRowCount(); ++row)
    cells.push_back(rows.GetCellText(row, column));
  return cells;
}

using Texts = std::vector<std::string>;

struct Sorter {
  SortState sort[SORT_STATE_COUNT] = {
      {0, SORT_TEXT}, {0, SORT_NUMBER}, {0, SORT_DATE}};
  void By(ReportRows& rows, int column) {
    SortRowsByColumn(rows, sort, 3, column);
  }
};

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

TEST(RowSort, CompareNoCaseFoldsOnlyAsciiLetters) {
  struct Case {
    const char* left;
    const char* right;
    int sign;
  };
  const Case cases[] = {
      {"Sub", "sub", 0},    {"ab", "ABC", -1},  // prefix first
      {"_x", "Zx", -1},                         // folds to small letters
      {"\xC0", "z", 1},                         // bytes unsigned
      {"\xC0", "\xE0", -1},                     // Cyrillic not folded
      {"", "a", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(ReferenceCompareNoCase(c.left, c.right)), c.sign)
        << c.left << " vs " << c.right;
  }
}

TEST(RowSort, LeadingNumberReadsLikeAtoiIn64Bits) {
  const std::pair<const char*, int64_t> cases[] = {
      {"80", 80},
      {"  -12x", -12},
      {"abc", 0},
      {"", 0},
      {"3000000000", 3000000000},
      {"99999999999999999999", INT64_MAX},
      {"-99999999999999999999", INT64_MIN},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseLeadingNumber(text), value) << text;
  }
}

TEST(RowSort, ParseDateReadsDayFirstAndIso) {
  struct Case {
    const char* text;
    int year, month, day;
  };
  const Case cases[] = {
      {"02.01.2020", 2020, 1, 2},
      {"1.2.2020", 2020, 2, 1},
      {" 31.12.1999 23:59:59 ", 1999, 12, 31},
      {"2024-02-29", 2024, 2, 29},
      {"2024-02-29T08:30", 2024, 2, 29},
      {"01.01.2100", 2100, 1, 1},
  };
  for (const Case& c : cases) {
    DateParts parts;
    ASSERT_TRUE(ParseDate(c.text, parts)) << c.text;
    EXPECT_EQ(parts.wYear, c.year) << c.text;
    EXPECT_EQ(parts.wMonth, c.month) << c.text;
    EXPECT_EQ(parts.wDay, c.day) << c.text;
  }
}

TEST(RowSort, ParseDateRejectsWithZeros) {
  for (const char* text : {"", "1.02", "29.02.2023", "01.13.2020", "01.02.20",
                           "01.02.2020 x", "01.02.2020 25:00"}) {
    DateParts parts;
    std::memset(&parts, 0xFF, sizeof parts);
    EXPECT_FALSE(ParseDate(text, parts)) << text;
    const DateParts zero{};
    EXPECT_EQ(std::memcmp(&parts, &zero, sizeof parts), 0) << text;
  }
  DateParts parts;
  EXPECT_FALSE(ParseDate(nullptr, parts));
}

TEST(RowSort, NumbersSortNumericallyIncludingHugeSizes) {
  ReportRows rows = MakeRows({{"a", "100", ""},
                              {"b", "3000000000", ""},
                              {"c", "80", ""},
                              {"d", "", ""},
                              {"e", "18446744073709551615", ""}});
  Sorter sorter;
  sorter.By(rows, 1);
  EXPECT_EQ(Column(rows, 0), Texts({"d", "c", "a", "b", "e"}));
  sorter.By(rows, 1);
  EXPECT_EQ(Column(rows, 0), Texts({"e", "b", "a", "c", "d"}));
}

TEST(RowSort, DatesSortByCalendarWithUnreadableFirst) {
  ReportRows rows = MakeRows({{"a", "", "01.02.2020"},
                              {"b", "", "02.01.2020"},
                              {"c", "", ""},
                              {"d", "", "31.12.2019"},
                              {"e", "", "1.02"}});
  Sorter sorter;
  sorter.By(rows, 2);
  EXPECT_EQ(Column(rows, 0), Texts({"c", "e", "d", "b", "a"}));
}

TEST(RowSort, EqualTextsKeepTheirOrder) {
  ReportRows rows = MakeRows(
      {{"sub", "1", ""}, {"Sub", "2", ""}, {"a", "3", ""}, {"SUB", "4", ""}});
  Sorter sorter;
  sorter.By(rows, 0);
  EXPECT_EQ(Column(rows, 1), Texts({"3", "1", "2", "4"}));
  sorter.By(rows, 0);  // descending: equal texts still in their order
  EXPECT_EQ(Column(rows, 1), Texts({"1", "2", "4", "3"}));
  for (int row = 0; row < rows.GetRowCount(); ++row)
    EXPECT_EQ(rows.GetItemData(row), row);
}

TEST(RowSort, DirectionsFlipAndResetOthers) {
  ReportRows rows = MakeRows({{"b", "1", ""}, {"a", "2", ""}});
  Sorter sorter;
  sorter.By(rows, 1);
  sorter.By(rows, 0);  // the scan's two sorts
  EXPECT_EQ(sorter.sort[0].nDirection, 1);
  EXPECT_EQ(sorter.sort[1].nDirection, 0);
  sorter.By(rows, 0);  // next click on the same column: descending
  EXPECT_EQ(Column(rows, 0), Texts({"b", "a"}));
  sorter.By(rows, 2);
  EXPECT_EQ(sorter.sort[0].nDirection, 0);
  EXPECT_EQ(sorter.sort[2].nDirection, 1);
  sorter.By(rows, 7);  // no such column: nothing happens
  EXPECT_EQ(sorter.sort[2].nDirection, 1);
}

// The precomputed-key sort must give exactly the order of a stable sort by
// the comparison callback, for every kind and direction, also with long
// texts that agree in their first eight bytes and with many ties.
TEST(RowSort, KeyedSortMatchesTheComparisonCallback) {
  std::mt19937 random(7);
  const char* pieces[] = {"",           "a",          "A", "b", "_",
                          "\xC0",       "\xE0",       "9", "-", ".",
                          "Longprefix", "LONGPREFIX", " "};
  auto cell = [&] {
    std::string text;
    for (int i = random() % 4; i > 0; --i) text += pieces[random() % 13];
    if (random() % 3 == 0) text = std::to_string(int(random() % 40) - 10);
    if (random() % 4 == 0) {
      text = std::to_string(1 + random() % 28) + "." +
             std::to_string(1 + random() % 12) + ".20" +
             std::to_string(10 + random() % 3);
    }
    return text;
  };
  ReportRows rows;
  rows.InsertColumn(0, {"", 0, 10});
  for (int row = 0; row < 400; ++row) {
    rows.InsertRow(row, cell().c_str());
    rows.SetItemData(row, row);
  }
  std::vector<std::string_view> cells;
  for (int row = 0; row < rows.GetRowCount(); ++row)
    cells.push_back(rows.GetCellText(row, 0));
  for (int32_t kind : {SORT_TEXT, SORT_NUMBER, SORT_DATE}) {
    for (int32_t direction : {0, 1}) {
      SortState state{direction, kind};
      ReferenceSortContext context{&rows, 0, state};
      ReportRows reference = rows;
      SortByCallback(reference, &ReferenceCompareRows,
                     reinterpret_cast<intptr_t>(&context));
      EXPECT_EQ(SortOrder(cells, kind, direction), reference.LastSortOrder())
          << "kind " << kind << " direction " << direction;
    }
  }
}

// One sort by two text columns gives what a sort by the first and then one
// by the second give: the same order, directions and item data, whichever
// direction the first column had. Entries repeat in runs, as a folder's
// files do, and differ only in case or after a long common prefix.
TEST(RowSort, TwoColumnsInOneSortAsInTwo) {
  std::mt19937 random(11);
  const char* entries[] = {"", "Sub", "sub", "SUB\\deep", "Longprefix\\a",
                           "LONGPREFIX\\A", "longprefix\\b", "\xE0"};
  const char* files[] = {"a.h", "A.h", "b.c", "_u.h", "averylongname1.h",
                         "AVERYLONGNAME1.h", "averylongname2.h", "\xC0.h"};
  ReportRows rows;
  for (int column = 0; column < 3; ++column) rows.InsertColumn(column, {});
  const char* entry = entries[0];
  for (int row = 0; row < 300; ++row) {
    if (random() % 5 == 0) entry = entries[random() % 8];
    rows.AppendRow({entry, files[random() % 8], std::to_string(row % 7)});
  }
  for (int32_t fileDirection : {0, 1}) {
    for (int32_t fileKind : {SORT_TEXT, SORT_NUMBER}) {
      SortState one[SORT_STATE_COUNT] = {{1, SORT_TEXT}, {fileDirection, fileKind}, {1, SORT_NUMBER}};
      SortState two[SORT_STATE_COUNT];
      std::copy(one, one + SORT_STATE_COUNT, two);
      ReportRows together = rows;
      ReportRows apart = rows;
      SortRowsByTwoColumns(together, one, 3, 1, 0);
      SortRowsByColumn(apart, two, 3, 1);
      SortRowsByColumn(apart, two, 3, 0);
      SCOPED_TRACE(fileDirection * 10 + fileKind);
      for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(Column(together, column), Column(apart, column));
        EXPECT_EQ(one[column].nDirection, two[column].nDirection);
      }
      for (int row = 0; row < together.GetRowCount(); ++row)
        ASSERT_EQ(together.GetItemData(row), row);
    }
  }
}

// Cells live in one text block: a text ends at its first NUL, a row grows
// when a cell past its end is set, a changed cell leaves its neighbours,
// and taken rows keep their texts and flags under the taker's columns.
TEST(ReportRows, CellsKeepTheirTexts) {
  ReportRows rows;
  for (int column = 0; column < 3; ++column) rows.InsertColumn(column, {});
  rows.AppendRow({std::string_view("ab\0cd", 5), "", "x"});
  const int grown = rows.InsertRow(1, "first");
  EXPECT_TRUE(rows.SetCellText(grown, 2, "third"));
  EXPECT_TRUE(rows.SetCellText(0, 2, "y"));
  EXPECT_FALSE(rows.SetCellText(0, 3, "no such column"));
  EXPECT_EQ(Column(rows, 0), Texts({"ab", "first"}));
  EXPECT_EQ(Column(rows, 1), Texts({"", ""}));
  EXPECT_EQ(Column(rows, 2), Texts({"y", "third"}));
  EXPECT_EQ(rows.GetCellView(0, 0), "ab");
  EXPECT_EQ(rows.GetCellView(1, 5), "");
  EXPECT_STREQ(rows.GetCellText(2, 0), "");

  rows.SetCheck(1, false);
  ReportRows taker;
  taker.InsertColumn(0, {"Only", 0, 10});
  taker.TakeRows(std::move(rows));
  EXPECT_EQ(taker.GetColumnCount(), 1);
  EXPECT_EQ(Column(taker, 2), Texts({"y", "third"}));
  EXPECT_EQ(taker.CountChecked(2), 1);
  EXPECT_EQ(rows.GetRowCount(), 0);
}

// The rows against a plain model of them under a random mix of changes:
// texts long and short, repeated (shared in the text block) and cut at a
// NUL; rows inserted and appended, cells set past a row's end, item data
// set to any value or renumbered, flags, and orders applied in place.
TEST(ReportRows, RowsFollowAPlainModelThroughChanges) {
  struct ModelRow {
    std::vector<std::string> cells;
    intptr_t itemData = 0;
    bool checked = true;
  };
  std::mt19937 random(7);
  const std::string texts[] = {"", "1.0", "17.12.2026", "a",
                               std::string(254, 'x'), std::string(255, 'y'),
                               std::string(70000, 'z'), "Sub\\Deep"};
  const auto text = [&]() -> std::string {
    if (random() % 5 == 0) return "";
    const std::string& base = texts[random() % 8];
    return base + std::to_string(random() % 3);
  };
  ReportRows rows;
  for (int column = 0; column < 4; ++column) rows.InsertColumn(column, {});
  std::vector<ModelRow> model;
  for (int step = 0; step < 600; ++step) {
    const int count = static_cast<int>(model.size());
    const int row = count ? static_cast<int>(random() % count) : 0;
    switch (random() % 8) {
      case 0:
      case 1: {
        std::vector<std::string> cells(random() % 5);
        for (std::string& cell : cells) {
          cell = text();
          if (random() % 4 == 0) cell += std::string("\0cut", 4);
        }
        model.push_back({cells, count});
        for (std::string& cell : model.back().cells)
          cell = cell.substr(0, cell.find('\0'));
        rows.AppendRow(std::move(cells));
        break;
      }
      case 2: {
        const std::string first = text();
        model.insert(model.begin() + row, ModelRow{{first}, 0});
        ASSERT_EQ(rows.InsertRow(row, first.c_str()), row);
        break;
      }
      case 3:
        if (!count) break;
        {
          const int column = static_cast<int>(random() % 4);
          const std::string cell = text();
          if (model[row].cells.size() <= size_t(column))
            model[row].cells.resize(column + 1);
          model[row].cells[column] = cell;
          ASSERT_TRUE(rows.SetCellText(row, column, cell.c_str()));
        }
        break;
      case 4:
        if (!count) break;
        model[row].itemData = static_cast<intptr_t>(random()) << 20;
        rows.SetItemData(row, model[row].itemData);
        break;
      case 5:
        for (int i = 0; i < count; ++i) model[i].itemData = i;
        rows.NumberItemData();
        break;
      case 6:
        if (!count) break;
        model[row].checked = random() % 2;
        rows.SetCheck(row, model[row].checked);
        break;
      case 7: {
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        std::vector<ModelRow> sorted;
        for (int from : order) sorted.push_back(model[from]);
        model.swap(sorted);
        rows.ApplyOrder(order);
        ASSERT_EQ(rows.LastSortOrder(), order);
        break;
      }
    }
    ASSERT_EQ(rows.GetRowCount(), static_cast<int>(model.size()));
    if (step % 20 != 19) continue;
    int checked = 0;
    for (int i = 0; i < rows.GetRowCount(); ++i) {
      for (int column = 0; column < 5; ++column) {
        const std::string expected = size_t(column) < model[i].cells.size()
                                         ? model[i].cells[column]
                                         : std::string();
        ASSERT_EQ(rows.GetCellView(i, column), expected) << step;
        ASSERT_EQ(rows.GetCellText(i, column), expected) << step;
      }
      ASSERT_EQ(rows.GetItemData(i), model[i].itemData) << step;
      ASSERT_EQ(rows.GetCheck(i), model[i].checked) << step;
      checked += model[i].checked;
    }
    ASSERT_EQ(rows.CountChecked(rows.GetRowCount()), checked);
  }
}

TEST(RowSort, CheckFlagsCountAsThePlatformReadsThem) {
  ReportRows rows = MakeRows({{"a", "", ""}, {"b", "", ""}, {"c", "", ""}});
  EXPECT_EQ(rows.CountChecked(3), 3);  // never set reads as checked
  rows.SetCheck(1, false);
  EXPECT_EQ(rows.CountChecked(3), 2);
  EXPECT_EQ(rows.CountChecked(1), 1);
  rows.SetCheck(1, false);  // setting the same flag twice counts once
  EXPECT_EQ(rows.CountChecked(3), 2);
  rows.SetAllChecks(false);
  EXPECT_EQ(rows.CountChecked(3), 0);
  rows.SetCheck(2, true);
  EXPECT_EQ(rows.CountChecked(3), 1);
  EXPECT_TRUE(rows.GetCheck(-1));  // no row: reads as never set
  EXPECT_FALSE(rows.SetCheck(3, true));
  rows.DeleteAllRows();
  EXPECT_EQ(rows.CountChecked(0), 0);
}
