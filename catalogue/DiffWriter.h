// The differences between two listings as text for scripts, in the file
// listing's three formats and with its cell escapes: one row per
// difference, keyed Change, Entry, File and the old and new Version,
// Writed and Size. Entry and File are the new row's, or the old row's when
// there is no new one; the cells of a missing side are empty.
#pragma once

#include <string>

#include "catalogue/ListingWriter.h"
#include "catalogue/ReportRows.h"
#include "catalogue/RowDiff.h"

class DiffWriter {
 public:
  // Rows of differences refer to `oldRows` and `newRows`, which must
  // outlive the writer.
  DiffWriter(ListingFormat format, const ReportRows& oldRows,
             const ReportRows& newRows)
      : m_format(format), m_old(oldRows), m_new(newRows) {}

  // The header line (TSV, CSV) or the opening of the array (JSON).
  void AppendHeader(std::string& out);
  void AppendRow(std::string& out, const RowDifference& difference);
  // The end of the array (JSON); nothing for TSV and CSV.
  void AppendFooter(std::string& out);

 private:
  ListingFormat m_format;
  const ReportRows& m_old;
  const ReportRows& m_new;
  bool m_anyRow = false;
};
