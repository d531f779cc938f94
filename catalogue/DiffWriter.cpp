// Writing differences a line (or a JSON object) at a time, each cell
// through the file listing's own cell writer.
#include "catalogue/DiffWriter.h"

#include "catalogue/Catalogue.h"

namespace {

// Appends row differences to the caller's string as TSV, CSV or JSON. A document takes one
// AppendHeader, an AppendRow for each difference and one AppendFooter, in that order. The rows and
// the footer share m_anyRow, which places the JSON commas and line breaks. It is never reset, so
// each document needs a writer of its own.
constexpr int kColumns = 9;

// Column headings in TSV and CSV, keys in JSON. The order must match the cells in AppendRow, which
// pairs the two by index.
constexpr const char* kTitles[kColumns] = {
    "Change",     "Entry",      "File",     "Old version", "New version",
    "Old writed", "New writed", "Old size", "New size"};

// A cell of `row` (-1: none) of `rows`.
std::string_view CellOf(const ReportRows& rows, int row, int column) {
  return row < 0 ? std::string_view() : rows.GetCellView(row, column);
}

}  // namespace

void DiffWriter::AppendHeader(std::string& out) {
  if (m_format == ListingFormat::JSON) {
    out += '[';
    return;
  }
  const char separator = m_format == ListingFormat::TSV ? '\t' : ',';
  for (int i = 0; i < kColumns; ++i) {
    if (i > 0) out += separator;
    out += kTitles[i];
  }
  out += m_format == ListingFormat::TSV ? "\n" : "\r\n";
}

void DiffWriter::AppendRow(std::string& out, const RowDifference& d) {
  const bool useNew = d.newRow >= 0;
  const ReportRows& named = useNew ? m_new : m_old;
  const int namedRow = useNew ? d.newRow : d.oldRow;
  const std::string_view cells[kColumns] = {
      RowChangeWord(d.change),
      CellOf(named, namedRow, COLUMN_ENTRY),
      CellOf(named, namedRow, COLUMN_FILE),
      CellOf(m_old, d.oldRow, COLUMN_VERSION),
      CellOf(m_new, d.newRow, COLUMN_VERSION),
      CellOf(m_old, d.oldRow, COLUMN_WRITED),
      CellOf(m_new, d.newRow, COLUMN_WRITED),
      CellOf(m_old, d.oldRow, COLUMN_SIZE),
      CellOf(m_new, d.newRow, COLUMN_SIZE)};
  const bool json = m_format == ListingFormat::JSON;
  const char separator = m_format == ListingFormat::CSV ? ',' : '\t';
  // The comma goes in front of every object but the first, because JSON allows none after the
  // last. Two rows give "[", "\n{...}", ",\n{...}" and then "\n]\n".
  if (json) out += m_anyRow ? ",\n{" : "\n{";
  for (int i = 0; i < kColumns; ++i) {
    if (json) {
      if (i > 0) out += ',';
      out += '"';
      // Written without escaping, so a title must not contain a quote or a backslash.
      out += kTitles[i];
      out += "\":";
    } else if (i > 0) {
      out += separator;
    }
    AppendListingCell(out, m_format, cells[i]);
  }
  if (json) {
    out += '}';
  } else {
    out += m_format == ListingFormat::TSV ? "\n" : "\r\n";
  }
  m_anyRow = true;
}

void DiffWriter::AppendFooter(std::string& out) {
  // Without rows the bracket closes on the same line, giving "[]".
  if (m_format == ListingFormat::JSON) out += m_anyRow ? "\n]\n" : "]\n";
}
