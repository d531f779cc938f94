// The file list as text for scripts and the clipboard: TSV, CSV or JSON.
//
// Writers append to a caller's buffer piece by piece (header, each row,
// footer), so that the caller decides when to flush and can check each write.
// TSV and CSV show each cell as the window does: valid UTF-8 as it is, any
// other text read as code page 1251. TSV writes a tab, LF or CR inside a
// cell as \t, \n, \r and every other byte (the "\" of entry paths too) as it
// is, so a row is one line of five fields. CSV quotes a field holding a
// comma, a double quote, CR or LF and doubles its quotes; lines end in CRLF.
// JSON is one array of objects keyed by the column titles; it carries the raw
// bytes: valid UTF-8 as text, each other byte as the escape \udcXX (U+DC80
// plus the byte, Python's "surrogateescape"), so a script gets the name back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ReportRows.h"

enum class ListingFormat { TSV, CSV, JSON };

// The format named `name` ("tsv", "csv" or "json"); false for another name.
bool ParseListingFormat(std::string_view name, ListingFormat& format);

// One cell as `format` writes it, without the separators around it: TSV
// with its escapes, CSV quoted where needed, JSON as a string of the raw
// bytes. Other listings of the library's rows write their cells with it.
void AppendListingCell(std::string& out, ListingFormat format,
                       std::string_view cell);

// The five listed cells of a row (the "=" column is left out), 8-bit text.
struct ListingRow {
  std::string_view entry;
  std::string_view file;
  std::string_view version;
  std::string_view writed;
  std::string_view size;
};

// The listed cells of row `position` of `rows`; empty cells for a missing row.
ListingRow ListingRowOf(const ReportRows& rows, int position);

class ListingWriter {
 public:
  explicit ListingWriter(ListingFormat format) : m_format(format) {}

  // The header line (TSV, CSV) or the opening of the array (JSON).
  void AppendHeader(std::string& out);
  void AppendRow(std::string& out, const ListingRow& row);
  // The end of the array (JSON); nothing for TSV and CSV.
  void AppendFooter(std::string& out);

 private:
  ListingFormat m_format;
  bool m_anyRow = false;
};

// The TSV text, header first, of the rows at `positions` of `rows`.
std::string TsvOfRows(const ReportRows& rows,
                      const std::vector<int>& positions);
