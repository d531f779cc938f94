// The three listing formats, each written a piece at a time.
#include "catalogue/ListingWriter.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ShownText.h"
#include "catalogue/Utf8Bytes.h"
#include "platform/CodePage.h"

namespace {

// The list's columns a listing carries, in listing order.
constexpr FileColumnIndex kListed[] = {
    COLUMN_ENTRY, COLUMN_FILE, COLUMN_VERSION, COLUMN_WRITED, COLUMN_SIZE};

const char* Title(int i) { return FILE_COLUMNS[kListed[i]].title; }

template <typename Visit>
void ForEachCell(const ListingRow& row, Visit visit) {
  const std::string_view cells[] = {row.entry, row.file, row.version,
                                    row.writed, row.size};
  for (int i = 0; i < 5; ++i) visit(i, cells[i]);
}

// The cell as the window shows it; `storage` holds a converted text.
bool IsAscii(std::string_view text) {
  unsigned char any = 0;
  for (char ch : text) any |= static_cast<unsigned char>(ch);
  return any < 0x80;
}

std::string_view Shown(std::string_view cell, std::string& storage) {
  // The usual cases, no copy: ASCII (valid UTF-8 at once), other UTF-8.
  if (IsAscii(cell) || IsValidUtf8(cell)) return cell;
  storage = Cp1251ToUtf8(cell);
  return storage;
}

// The escape TSV writes for `ch`, null for a byte written as it is.
const char* TsvEscape(char ch) {
  switch (ch) {
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    default:
      return nullptr;
  }
}

// Printable ASCII: shown as it is and never escaped.
bool IsPlainTsvByte(char ch) {
  return static_cast<unsigned char>(ch - 0x20) < 0x60;
}

void AppendTsvCell(std::string& out, std::string_view cell) {
  // The usual cell, printable ASCII alone, goes out in one piece after a
  // single look at each byte.
  size_t plainEnd = 0;
  while (plainEnd < cell.size() && IsPlainTsvByte(cell[plainEnd])) ++plainEnd;
  if (plainEnd == cell.size()) {
    out.append(cell);
    return;
  }
  std::string storage;
  const std::string_view shown = Shown(cell, storage);
  size_t plain = 0;  // start of the bytes not yet written
  for (size_t at = 0; at < shown.size(); ++at) {
    const char* escape = TsvEscape(shown[at]);
    if (!escape) continue;
    out.append(shown.data() + plain, at - plain);
    out.append(escape, 2);
    plain = at + 1;
  }
  out.append(shown.data() + plain, shown.size() - plain);
}

void AppendCsvCell(std::string& out, std::string_view cell) {
  std::string storage;
  const std::string_view shown = Shown(cell, storage);
  if (shown.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += shown;
    return;
  }
  out += '"';
  for (char ch : shown) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
}

void AppendHex(std::string& out, const char* prefix, unsigned value) {
  static const char kDigits[] = "0123456789abcdef";
  out += prefix;
  out += kDigits[(value >> 4) & 0xF];
  out += kDigits[value & 0xF];
}

// The count of bytes from `at` that JSON carries as they are: printable
// ASCII other than the quote and the backslash.
size_t PlainJsonBytes(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size()) {
    const unsigned char ch = static_cast<unsigned char>(text[end]);
    if (ch < 0x20 || ch >= 0x80 || ch == '"' || ch == '\\') break;
    ++end;
  }
  return end - at;
}

// A JSON string of the raw bytes: valid UTF-8 as it is, every other byte as
// the lone surrogate U+DC80 + byte.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t at = 0; at < text.size();) {
    const size_t plain = PlainJsonBytes(text, at);
    if (plain > 0) {
      out.append(text.data() + at, plain);
      at += plain;
      continue;
    }
    const unsigned char ch = static_cast<unsigned char>(text[at]);
    const size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
      AppendHex(out, "\\udc", ch);
      ++at;
      continue;
    }
    if (length > 1) {
      out.append(text.substr(at, length));
    } else if (ch == '"' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (ch < 0x20) {
      AppendHex(out, "\\u00", ch);
    } else {
      out += static_cast<char>(ch);
    }
    at += length;
  }
  out += '"';
}

}  // namespace

bool ParseListingFormat(std::string_view name, ListingFormat& format) {
  if (name == "tsv") {
    format = ListingFormat::TSV;
  } else if (name == "csv") {
    format = ListingFormat::CSV;
  } else if (name == "json") {
    format = ListingFormat::JSON;
  } else {
    return false;
  }
  return true;
}

void AppendListingCell(std::string& out, ListingFormat format,
                       std::string_view cell) {
  switch (format) {
    case ListingFormat::TSV:
      AppendTsvCell(out, cell);
      break;
    case ListingFormat::CSV:
      AppendCsvCell(out, cell);
      break;
    case ListingFormat::JSON:
      AppendJsonString(out, cell);
      break;
  }
}

ListingRow ListingRowOf(const ReportRows& rows, int position) {
  return ListingRow{rows.GetCellView(position, COLUMN_ENTRY),
                    rows.GetCellView(position, COLUMN_FILE),
                    rows.GetCellView(position, COLUMN_VERSION),
                    rows.GetCellView(position, COLUMN_WRITED),
                    rows.GetCellView(position, COLUMN_SIZE)};
}

void ListingWriter::AppendHeader(std::string& out) {
  if (m_format == ListingFormat::JSON) {
    out += '[';
    return;
  }
  const char separator = m_format == ListingFormat::TSV ? '\t' : ',';
  for (int i = 0; i < 5; ++i) {
    if (i > 0) out += separator;
    out += Title(i);
  }
  out += m_format == ListingFormat::TSV ? "\n" : "\r\n";
}

void ListingWriter::AppendRow(std::string& out, const ListingRow& row) {
  switch (m_format) {
    case ListingFormat::TSV:
      ForEachCell(row, [&](int i, std::string_view cell) {
        if (i > 0) out += '\t';
        AppendTsvCell(out, cell);
      });
      out += '\n';
      break;
    case ListingFormat::CSV:
      ForEachCell(row, [&](int i, std::string_view cell) {
        if (i > 0) out += ',';
        AppendCsvCell(out, cell);
      });
      out += "\r\n";
      break;
    case ListingFormat::JSON:
      out += m_anyRow ? ",\n{" : "\n{";
      ForEachCell(row, [&](int i, std::string_view cell) {
        if (i > 0) out += ',';
        out += '"';
        out += Title(i);
        out += "\":";
        AppendJsonString(out, cell);
      });
      out += '}';
      break;
  }
  m_anyRow = true;
}

void ListingWriter::AppendFooter(std::string& out) {
  if (m_format == ListingFormat::JSON) out += m_anyRow ? "\n]\n" : "]\n";
}

std::string TsvOfRows(const ReportRows& rows,
                      const std::vector<int>& positions) {
  std::string text;
  ListingWriter writer(ListingFormat::TSV);
  writer.AppendHeader(text);
  for (int position : positions) {
    writer.AppendRow(text, ListingRowOf(rows, position));
  }
  return text;
}
