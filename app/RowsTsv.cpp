// Tab-separated text of list rows.
#include "app/RowsTsv.h"

#include "app/DisplayText.h"
#include "catalogue/ReportRows.h"

namespace {

// The header of the command line's listing, which the copied text repeats.
constexpr char kListingHeader[] = "Entry\tFile\tVersion\tWrited\tSize\n";

void AppendEscaped(QByteArray& out, QByteArrayView text) {
  for (char byte : text) {
    switch (byte) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += byte;
    }
  }
}

bool IsAscii(QByteArrayView text) {
  for (char byte : text) {
    if (static_cast<unsigned char>(byte) >= 0x80) return false;
  }
  return true;
}

void AppendRow(QByteArray& out, const ReportRows& list, int row) {
  bool first = true;
  for (int column : kListingColumns) {
    if (!first) out += '\t';
    first = false;
    // Most cells are ASCII, which reads the same in every encoding.
    const char* text = list.GetCellText(row, column);
    if (IsAscii(text)) {
      AppendEscaped(out, text);
    } else {
      AppendEscaped(out, ToDisplayText(text).toUtf8());
    }
  }
  out += '\n';
}

}  // namespace

QByteArray RowsAsTsv(const ReportRows& list, const std::vector<int>& rows) {
  QByteArray out;
  out += kListingHeader;
  for (int row : rows) {
    if (row >= 0 && row < list.GetRowCount()) AppendRow(out, list, row);
  }
  return out;
}
