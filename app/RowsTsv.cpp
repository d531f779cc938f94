// Tab-separated text of list rows.
#include "app/RowsTsv.h"

#include "app/DisplayText.h"
#include "catalogue/ReportRows.h"

namespace {

// The header of the command line's listing, which the copied text repeats.
constexpr char kListingHeader[] = "Entry\tFile\tVersion\tWrited\tSize\n";

void AppendRow(QByteArray& out, const ReportRows& list, int row) {
  bool first = true;
  for (int column : kListingColumns) {
    if (!first) out += '\t';
    first = false;
    out += EscapeTsvCell(ToDisplayText(list.GetCellText(row, column)).toUtf8());
  }
  out += '\n';
}

}  // namespace

QByteArray EscapeTsvCell(const QByteArray& text) {
  QByteArray escaped;
  escaped.reserve(text.size());
  for (char byte : text) {
    switch (byte) {
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += byte;
    }
  }
  return escaped;
}

QByteArray RowsAsTsv(const ReportRows& list, const std::vector<int>& rows) {
  QByteArray out;
  out += kListingHeader;
  for (int row : rows) {
    if (row >= 0 && row < list.GetRowCount()) AppendRow(out, list, row);
  }
  return out;
}
