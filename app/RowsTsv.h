// Rows of the file list as tab-separated text in the form of the command
// line's listing: the header line (Entry, File, Version, Writed, Size), then
// one line per row, every line ending in LF.
//
// Cells are the texts the list shows, in UTF-8; a tab, LF or CR inside a cell
// is written "\t", "\n" or "\r" so that every row stays one line, and "\" is
// written as it is.
#pragma once

#include <QByteArray>
#include <vector>

class ReportRows;

// The header line and the lines of `rows` (row positions of `list`, in the
// order given); a position that is not a row of `list` is skipped.
QByteArray RowsAsTsv(const ReportRows& list, const std::vector<int>& rows);
