// Tab-separated text of list rows, through the catalogue's listing writer so
// that the clipboard and `tarnlib --list` cannot drift apart.
#include "app/RowsTsv.h"

#include "catalogue/ListingWriter.h"
#include "catalogue/ReportRows.h"

QByteArray RowsAsTsv(const ReportRows& list, const std::vector<int>& rows) {
  std::vector<int> present;
  present.reserve(rows.size());
  for (int row : rows) {
    if (row >= 0 && row < list.GetRowCount()) present.push_back(row);
  }
  return QByteArray::fromStdString(TsvOfRows(list, present));
}
