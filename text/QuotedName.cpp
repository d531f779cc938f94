// Quoting names for messages: the text is cut into units (one ASCII byte, one
// valid UTF-8 sequence, or one stray byte), each unit is plain, needs the
// quotes, or must be escaped; runs of plain units go inside '...', runs of
// escaped ones inside $'...', and a single quote stands alone as \'.
#include "text/QuotedName.h"

#include <cstdint>

namespace {

enum class Unit { Bare, Quoted, Escaped, Apostrophe };

// Length of the valid UTF-8 sequence at the front of `text` (2 to 4) with
// its code point in `code`; 0 when the front is not one.
size_t Utf8Sequence(std::string_view text, uint32_t& code) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  uint32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, minimum = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

// Characters that are printable but reorder or split what a terminal shows:
// C1 controls, direction marks and overrides, line and paragraph separators.
bool DisturbsTheLine(uint32_t code) {
  return (code >= 0x80 && code <= 0x9F) || code == 0x061C ||
         code == 0x200E || code == 0x200F ||
         (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

bool IsBare(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
      (c >= '0' && c <= '9'))
    return true;
  for (char safe : std::string_view("_-./:=@%+,"))
    if (c == safe) return true;
  return false;
}

// The kind of the unit at the front of `text` (not empty) and its length.
Unit NextUnit(std::string_view text, size_t& length) {
  const auto lead = static_cast<uint8_t>(text[0]);
  length = 1;
  if (lead < 0x80) {
    if (lead < 0x20 || lead == 0x7F) return Unit::Escaped;
    if (lead == '\'') return Unit::Apostrophe;
    return IsBare(text[0]) ? Unit::Bare : Unit::Quoted;
  }
  uint32_t code = 0;
  const size_t sequence = Utf8Sequence(text, code);
  if (sequence == 0) return Unit::Escaped;  // a stray byte, one at a time
  length = sequence;
  return DisturbsTheLine(code) ? Unit::Escaped : Unit::Bare;
}

// Appends `byte` as \ooo: always three digits, so that a following digit
// cannot join them.
void AppendOctal(std::string& out, uint8_t byte) {
  out += '\\';
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

// Appends `byte` as a $'...' escape: the C letter where bash has one, else
// octal.
void AppendEscape(std::string& out, uint8_t byte) {
  static constexpr char kLetters[] = "abtnvfr";  // bytes 7 to 13
  if (byte < 7 || byte > 13) return AppendOctal(out, byte);
  out += '\\';
  out += kLetters[byte - 7];
}

bool NeedsQuotes(std::string_view name) {
  if (name.empty()) return true;
  for (size_t length = 0; !name.empty(); name.remove_prefix(length)) {
    if (NextUnit(name, length) != Unit::Bare) return true;
  }
  return false;
}

}  // namespace

std::string QuotedName(std::string_view name, NameQuoting quoting) {
  if (quoting == NameQuoting::WhenNeeded && !NeedsQuotes(name))
    return std::string(name);
  std::string out;
  enum class Open { None, Plain, Dollar } open = Open::None;
  const auto openAs = [&](Open wanted) {
    if (open == wanted) return;
    if (open != Open::None) out += '\'';
    if (wanted == Open::Plain) out += '\'';
    if (wanted == Open::Dollar) out += "$'";
    open = wanted;
  };
  for (size_t length = 0; !name.empty(); name.remove_prefix(length)) {
    const Unit unit = NextUnit(name, length);
    if (unit == Unit::Apostrophe) {
      openAs(Open::None);
      out += "\\'";
    } else if (unit == Unit::Escaped) {
      openAs(Open::Dollar);
      for (size_t i = 0; i < length; ++i)
        AppendEscape(out, static_cast<uint8_t>(name[i]));
    } else {
      openAs(Open::Plain);
      out.append(name.substr(0, length));
    }
  }
  openAs(Open::None);
  return out.empty() ? "''" : out;
}

std::string OneLineText(std::string_view text) {
  std::string out;
  for (size_t length = 0; !text.empty(); text.remove_prefix(length)) {
    if (NextUnit(text, length) != Unit::Escaped) {
      out.append(text.substr(0, length));
      continue;
    }
    for (size_t i = 0; i < length; ++i)
      AppendOctal(out, static_cast<uint8_t>(text[i]));
  }
  return out;
}
