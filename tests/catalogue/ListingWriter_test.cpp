// The listing formats: one row per line in TSV, quoting in CSV, raw bytes
// recoverable from JSON.
#include "catalogue/ListingWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Write(ListingFormat format, const std::vector<ListingRow>& rows) {
  std::string out;
  ListingWriter writer(format);
  writer.AppendHeader(out);
  for (const ListingRow& row : rows) writer.AppendRow(out, row);
  writer.AppendFooter(out);
  return out;
}

const ListingRow kPlain{"crt\\alpha", "a.h", "1.02", "02.01.2020", "100"};
// A name with a tab, a version over two lines, a comma, a quote and bytes
// that are not UTF-8 (code page 1251 "аб"); a UTF-8 version with a tab and
// a control byte that is kept.
const ListingRow kOdd{"x\ty", "\xE0\xE1.h", "1,\"2\"\r\n3", "", "7"};
const ListingRow kUtf8{"", "\x01.h", "в\t1", "", ""};

}  // namespace

TEST(ListingWriter, TsvKeepsOrdinaryRowsAndEscapesLineBreaks) {
  EXPECT_EQ(Write(ListingFormat::TSV, {kPlain, kOdd, kUtf8}),
            "Entry\tFile\tVersion\tWrited\tSize\n"
            "crt\\alpha\ta.h\t1.02\t02.01.2020\t100\n"
            "x\\ty\tаб.h\t1,\"2\"\\r\\n3\t\t7\n"
            "\t\x01.h\tв\\t1\t\t\n");
}

TEST(ListingWriter, CsvQuotesWhereNeeded) {
  EXPECT_EQ(Write(ListingFormat::CSV, {kPlain, kOdd}),
            "Entry,File,Version,Writed,Size\r\n"
            "crt\\alpha,a.h,1.02,02.01.2020,100\r\n"
            "x\ty,аб.h,\"1,\"\"2\"\"\r\n3\",,7\r\n");
}

TEST(ListingWriter, JsonCarriesTheRawBytes) {
  EXPECT_EQ(Write(ListingFormat::JSON, {}), "[]\n");
  EXPECT_EQ(
      Write(ListingFormat::JSON, {kPlain, kOdd}),
      "[\n"
      "{\"Entry\":\"crt\\\\alpha\",\"File\":\"a.h\",\"Version\":\"1.02\","
      "\"Writed\":\"02.01.2020\",\"Size\":\"100\"},\n"
      "{\"Entry\":\"x\\ty\",\"File\":\"\\udce0\\udce1.h\","
      "\"Version\":\"1,\\\"2\\\"\\r\\n3\",\"Writed\":\"\",\"Size\":\"7\"}\n"
      "]\n");
}

TEST(ListingWriter, JsonTellsValidFromInvalidUtf8) {
  struct Case {
    std::string cell;
    const char* json;
  };
  const Case cases[] = {
      {"аб", "\"аб\""},                               // valid UTF-8 stays
      {"\xC3", "\"\\udcc3\""},                        // cut sequence
      {"\xC0\xAF", "\"\\udcc0\\udcaf\""},             // overlong "/"
      {"\xED\xA0\x80", "\"\\udced\\udca0\\udc80\""},  // a surrogate
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},   // 4-byte form
      {std::string("\x01\x7F", 2), "\"\\u0001\x7F\""},
  };
  for (const Case& c : cases) {
    const std::string out =
        Write(ListingFormat::JSON, {{c.cell, "", "", "", ""}});
    EXPECT_EQ(out.substr(11, out.find(',') - 11), c.json) << c.cell;
  }
}

TEST(ListingWriter, TsvOfChosenRowsForTheClipboard) {
  ReportRows rows;
  for (int column = 0; column < 6; ++column) rows.InsertColumn(column, {});
  for (const char* file : {"a.h", "b.h", "c.h"}) {
    const int row = rows.InsertRow(rows.GetRowCount(), "e");
    rows.SetCellText(row, 1, file);
    rows.SetCellText(row, 4, "never listed");
  }
  EXPECT_EQ(TsvOfRows(rows, {2, 0}),
            "Entry\tFile\tVersion\tWrited\tSize\ne\tc.h\t\t\t\ne\ta.h\t\t\t\n");
}

TEST(ListingWriter, FormatNames) {
  ListingFormat format = ListingFormat::TSV;
  EXPECT_TRUE(ParseListingFormat("json", format));
  EXPECT_EQ(format, ListingFormat::JSON);
  EXPECT_TRUE(ParseListingFormat("csv", format));
  EXPECT_EQ(format, ListingFormat::CSV);
  EXPECT_FALSE(ParseListingFormat("TSV", format));
  EXPECT_EQ(format, ListingFormat::CSV);
}
