// Fuzz target of the listing writers: rows of arbitrary bytes written as
// JSON must read back (strictly) to the very bytes through the
// surrogate-escape rule; as CSV they must read back per RFC 4180 to the
// cells as the window shows them; as TSV every row must be one line of five
// fields that unescapes to the shown cell wherever that holds no "\".
//
// Input: cells, each a length byte and that many bytes, five to a row.
#include <array>
#include <string>
#include <vector>

#include "catalogue/ListingWriter.h"
#include "catalogue/ShownText.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/StrictJson.h"

namespace {

using Cells = std::array<std::string, 5>;
const char* const kTitles[] = {"Entry", "File", "Version", "Writed", "Size"};

std::string Written(ListingFormat format, const std::vector<Cells>& rows) {
  ListingWriter writer(format);
  std::string out;
  writer.AppendHeader(out);
  for (const Cells& cells : rows) {
    writer.AppendRow(out, ListingRow{cells[0], cells[1], cells[2], cells[3],
                                     cells[4]});
  }
  writer.AppendFooter(out);
  return out;
}

// The number of UTF-8 characters when the text is strict UTF-8, else -1.
long Utf8Characters(const std::string& text) {
  JsonValue value;
  std::string quoted = "\"";
  for (char ch : text) {
    // Characters a JSON string may not hold bare do not matter here.
    quoted += static_cast<unsigned char>(ch) < 0x20 || ch == '"' || ch == '\\'
                  ? ' '
                  : ch;
  }
  quoted += '"';
  if (!StrictJson::Read(quoted, value)) return -1;
  long count = 0;
  for (char ch : text) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return count;
}

// What TSV and CSV show: valid UTF-8 kept, other text one character a byte.
std::string Shown(const std::string& cell) {
  std::string shown = ShownText(cell);
  const long characters = Utf8Characters(shown);
  FuzzCheck(characters >= 0, "a shown cell is not UTF-8");
  FuzzCheck(Utf8Characters(cell) >= 0 ? shown == cell
                                      : characters == static_cast<long>(cell.size()),
            "a shown cell is not the cell read as UTF-8 or code page 1251");
  return shown;
}

void CheckJson(const std::string& out, const std::vector<Cells>& rows) {
  JsonValue document;
  FuzzCheck(StrictJson::Read(out, document), "JSON does not read");
  FuzzCheck(document.kind == JsonValue::Kind::Array &&
                document.items.size() == rows.size(),
            "JSON is not one array of the rows");
  for (size_t r = 0; r < rows.size(); ++r) {
    const JsonValue& object = document.items[r];
    FuzzCheck(object.kind == JsonValue::Kind::Object &&
                  object.keys.size() == 5,
              "a JSON row is not an object of five members");
    for (size_t c = 0; c < 5; ++c) {
      const JsonValue& value = object.items[c];
      FuzzCheck(object.keys[c] == kTitles[c], "a JSON key is not its column title");
      FuzzCheck(value.kind == JsonValue::Kind::String &&
                    value.text == rows[r][c],
                "a JSON cell does not give back its bytes");
    }
  }
}

// RFC 4180 records, each ended by CRLF; false on any fault.
bool ReadCsv(const std::string& text, std::vector<std::vector<std::string>>& records) {
  size_t at = 0;
  while (at < text.size()) {
    std::vector<std::string> fields(1);
    for (;;) {
      std::string& field = fields.back();
      if (at < text.size() && text[at] == '"') {
        for (++at;; ++at) {
          if (at >= text.size()) return false;
          if (text[at] != '"') {
            field += text[at];
          } else if (at + 1 < text.size() && text[at + 1] == '"') {
            field += '"';
            ++at;
          } else {
            ++at;
            break;
          }
        }
      } else {
        while (at < text.size() && text[at] != ',' && text[at] != '\r') {
          if (text[at] == '"' || text[at] == '\n') return false;
          field += text[at++];
        }
      }
      if (at < text.size() && text[at] == ',') {
        ++at;
        fields.emplace_back();
        continue;
      }
      if (text.compare(at, 2, "\r\n") != 0) return false;
      at += 2;
      break;
    }
    records.push_back(std::move(fields));
  }
  return true;
}

void CheckCsv(const std::string& out, const std::vector<Cells>& rows) {
  std::vector<std::vector<std::string>> records;
  FuzzCheck(ReadCsv(out, records), "CSV does not read per RFC 4180");
  FuzzCheck(records.size() == rows.size() + 1, "CSV has not one record a row");
  FuzzCheck(records[0] == std::vector<std::string>(kTitles, kTitles + 5),
            "CSV header is not the titles");
  for (size_t r = 0; r < rows.size(); ++r) {
    FuzzCheck(records[r + 1].size() == 5, "a CSV record has not five fields");
    for (size_t c = 0; c < 5; ++c) {
      FuzzCheck(records[r + 1][c] == Shown(rows[r][c]),
                "a CSV field is not the shown cell");
    }
  }
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == separator) {
      parts.emplace_back();
    } else {
      parts.back() += ch;
    }
  }
  return parts;
}

std::string UnescapeTsv(const std::string& field) {
  std::string cell;
  for (size_t at = 0; at < field.size(); ++at) {
    if (field[at] == '\\' && at + 1 < field.size()) {
      const char next = field[at + 1];
      const char plain = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : 0;
      if (plain) {
        cell += plain;
        ++at;
        continue;
      }
    }
    cell += field[at];
  }
  return cell;
}

void CheckTsv(const std::string& out, const std::vector<Cells>& rows) {
  FuzzCheck(!out.empty() && out.back() == '\n', "TSV does not end a line");
  const std::vector<std::string> lines =
      Split(out.substr(0, out.size() - 1), '\n');
  FuzzCheck(lines.size() == rows.size() + 1, "TSV has not one line a row");
  FuzzCheck(lines[0] == "Entry\tFile\tVersion\tWrited\tSize",
            "TSV header is not the titles");
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string& line = lines[r + 1];
    FuzzCheck(line.find('\r') == std::string::npos, "a TSV line holds a CR");
    const std::vector<std::string> fields = Split(line, '\t');
    FuzzCheck(fields.size() == 5, "a TSV line has not five fields");
    for (size_t c = 0; c < 5; ++c) {
      const std::string shown = Shown(rows[r][c]);
      if (shown.find('\\') != std::string::npos) continue;
      FuzzCheck(UnescapeTsv(fields[c]) == shown,
                "a TSV field does not unescape to the shown cell");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes input(data, size);
  std::vector<Cells> rows;
  while (!input.Empty()) {
    Cells cells;
    for (std::string& cell : cells) cell = input.Counted();
    rows.push_back(std::move(cells));
  }
  CheckJson(Written(ListingFormat::JSON, rows), rows);
  CheckCsv(Written(ListingFormat::CSV, rows), rows);
  CheckTsv(Written(ListingFormat::TSV, rows), rows);
  return 0;
}
