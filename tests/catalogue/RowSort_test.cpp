// Row comparison, date reading and the direction rules of column sorting,
// on plain rows without widgets.
#include "catalogue/RowSort.h"

#include <QtTest>

#include "catalogue/ParseDate.h"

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

QStringList Column(const ReportRows& rows, int column) {
  QStringList cells;
  for (int row = 0; row < rows.GetRowCount(); ++row)
    cells << rows.GetCellText(row, column);
  return cells;
}

struct Sorter {
  SortState sort[SORT_STATE_COUNT] = {
      {0, SORT_TEXT}, {0, SORT_NUMBER}, {0, SORT_DATE}};
  void By(ReportRows& rows, int column) {
    SortRowsByColumn(rows, sort, 3, column);
  }
};

}  // namespace

class RowSortTest : public QObject {
  Q_OBJECT

 private slots:
  void compareNoCaseFoldsOnlyAsciiLetters_data() {
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<int>("sign");
    QTest::newRow("case") << QByteArray("Sub") << QByteArray("sub") << 0;
    QTest::newRow("prefix first")
        << QByteArray("ab") << QByteArray("ABC") << -1;
    QTest::newRow("folds to small letters")
        << QByteArray("_x") << QByteArray("Zx") << -1;
    QTest::newRow("bytes unsigned")
        << QByteArray("\xC0") << QByteArray("z") << 1;
    QTest::newRow("cyrillic not folded")
        << QByteArray("\xC0") << QByteArray("\xE0") << -1;
    QTest::newRow("empty") << QByteArray("") << QByteArray("a") << -1;
  }
  void compareNoCaseFoldsOnlyAsciiLetters() {
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(int, sign);
    const int d = CompareNoCase(left.constData(), right.constData());
    QCOMPARE((d > 0) - (d < 0), sign);
  }

  void leadingNumberReadsLikeAtoiIn64Bits_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("plain") << QByteArray("80") << qint64(80);
    QTest::newRow("blanks and sign") << QByteArray("  -12x") << qint64(-12);
    QTest::newRow("no digits") << QByteArray("abc") << qint64(0);
    QTest::newRow("empty") << QByteArray("") << qint64(0);
    QTest::newRow("over 32 bits")
        << QByteArray("3000000000") << qint64(3000000000);
    QTest::newRow("clamped")
        << QByteArray("99999999999999999999") << qint64(INT64_MAX);
    QTest::newRow("clamped low")
        << QByteArray("-99999999999999999999") << qint64(INT64_MIN);
  }
  void leadingNumberReadsLikeAtoiIn64Bits() {
    QFETCH(QByteArray, text);
    QFETCH(qint64, value);
    QCOMPARE(ParseLeadingNumber(text.constData()), value);
  }

  void parseDateReadsDayFirstAndIso_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("writed cell") << QByteArray("02.01.2020") << 2020 << 1 << 2;
    QTest::newRow("one digit") << QByteArray("1.2.2020") << 2020 << 2 << 1;
    QTest::newRow("with time")
        << QByteArray(" 31.12.1999 23:59:59 ") << 1999 << 12 << 31;
    QTest::newRow("iso") << QByteArray("2024-02-29") << 2024 << 2 << 29;
    QTest::newRow("iso time")
        << QByteArray("2024-02-29T08:30") << 2024 << 2 << 29;
    QTest::newRow("far future") << QByteArray("01.01.2100") << 2100 << 1 << 1;
  }
  void parseDateReadsDayFirstAndIso() {
    QFETCH(QByteArray, text);
    DateParts parts;
    QVERIFY(ParseDate(text.constData(), parts));
    QTEST(int(parts.wYear), "year");
    QTEST(int(parts.wMonth), "month");
    QTEST(int(parts.wDay), "day");
  }

  void parseDateRejectsWithZeros_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("version") << QByteArray("1.02");  // not a date
    QTest::newRow("no such day") << QByteArray("29.02.2023");
    QTest::newRow("month 13") << QByteArray("01.13.2020");
    QTest::newRow("two-digit year") << QByteArray("01.02.20");
    QTest::newRow("trailing text") << QByteArray("01.02.2020 x");
    QTest::newRow("bad time") << QByteArray("01.02.2020 25:00");
  }
  void parseDateRejectsWithZeros() {
    QFETCH(QByteArray, text);
    DateParts parts;
    std::memset(&parts, 0xFF, sizeof parts);
    QVERIFY(!ParseDate(text.constData(), parts));
    const DateParts zero{};
    QVERIFY(std::memcmp(&parts, &zero, sizeof parts) == 0);
    QVERIFY(!ParseDate(nullptr, parts));
  }

  void numbersSortNumericallyIncludingHugeSizes() {
    ReportRows rows = MakeRows({{"a", "100", ""},
                                {"b", "3000000000", ""},
                                {"c", "80", ""},
                                {"d", "", ""},
                                {"e", "18446744073709551615", ""}});
    Sorter sorter;
    sorter.By(rows, 1);
    QCOMPARE(Column(rows, 0), QStringList({"d", "c", "a", "b", "e"}));
    sorter.By(rows, 1);
    QCOMPARE(Column(rows, 0), QStringList({"e", "b", "a", "c", "d"}));
  }

  void datesSortByCalendarWithUnreadableFirst() {
    ReportRows rows = MakeRows({{"a", "", "01.02.2020"},
                                {"b", "", "02.01.2020"},
                                {"c", "", ""},
                                {"d", "", "31.12.2019"},
                                {"e", "", "1.02"}});
    Sorter sorter;
    sorter.By(rows, 2);
    QCOMPARE(Column(rows, 0), QStringList({"c", "e", "d", "b", "a"}));
  }

  void equalTextsKeepTheirOrder() {
    ReportRows rows = MakeRows(
        {{"sub", "1", ""}, {"Sub", "2", ""}, {"a", "3", ""}, {"SUB", "4", ""}});
    Sorter sorter;
    sorter.By(rows, 0);
    QCOMPARE(Column(rows, 1), QStringList({"3", "1", "2", "4"}));
    sorter.By(rows, 0);  // descending: equal texts still in their order
    QCOMPARE(Column(rows, 1), QStringList({"1", "2", "4", "3"}));
    for (int row = 0; row < rows.GetRowCount(); ++row)
      QCOMPARE(rows.GetItemData(row), row);
  }

  void directionsFlipAndResetOthers() {
    ReportRows rows = MakeRows({{"b", "1", ""}, {"a", "2", ""}});
    Sorter sorter;
    sorter.By(rows, 1);
    sorter.By(rows, 0);  // the scan's two sorts
    QCOMPARE(sorter.sort[0].nDirection, 1);
    QCOMPARE(sorter.sort[1].nDirection, 0);
    sorter.By(rows, 0);  // next click on the same column: descending
    QCOMPARE(Column(rows, 0), QStringList({"b", "a"}));
    sorter.By(rows, 2);
    QCOMPARE(sorter.sort[0].nDirection, 0);
    QCOMPARE(sorter.sort[2].nDirection, 1);
    sorter.By(rows, 7);  // no such column: nothing happens
    QCOMPARE(sorter.sort[2].nDirection, 1);
  }

  void cachedTablesAgreeWithDirectReading() {
    ReportRows rows = MakeRows(
        {{"b", "-5", "03.03.2003"}, {"A", "7", ""}, {"a", "x", "2001-01-01"}});
    const int32_t kinds[] = {SORT_TEXT, SORT_NUMBER, SORT_DATE};
    for (int column : {0, 1, 2}) {
      SortState state{1, kinds[column]};
      SortContext cached = MakeSortContext(rows, column, state);
      SortContext direct{&rows, column, &state, {}, {}};
      for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
          QCOMPARE(CompareRows(a, b, reinterpret_cast<intptr_t>(&cached)),
                   CompareRows(a, b, reinterpret_cast<intptr_t>(&direct)));
        }
      }
    }
  }

  void checkFlagsCountAsThePlatformReadsThem() {
    ReportRows rows = MakeRows({{"a", "", ""}, {"b", "", ""}, {"c", "", ""}});
    QCOMPARE(rows.CountChecked(3), 3);  // never set reads as checked
    rows.SetCheck(1, false);
    QCOMPARE(rows.CountChecked(3), 2);
    QCOMPARE(rows.CountChecked(1), 1);
    rows.SetCheck(1, false);  // setting the same flag twice counts once
    QCOMPARE(rows.CountChecked(3), 2);
    rows.SetAllChecks(false);
    QCOMPARE(rows.CountChecked(3), 0);
    rows.SetCheck(2, true);
    QCOMPARE(rows.CountChecked(3), 1);
    QVERIFY(rows.GetCheck(-1));  // no row: reads as never set
    QVERIFY(!rows.SetCheck(3, true));
    rows.DeleteAllRows();
    QCOMPARE(rows.CountChecked(0), 0);
  }
};

QTEST_APPLESS_MAIN(RowSortTest)
#include "RowSort_test.moc"
