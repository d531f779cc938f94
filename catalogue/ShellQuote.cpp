// Paths as text for the clipboard.
#include "catalogue/ShellQuote.h"

#include <cstdio>

#include "catalogue/Utf8Bytes.h"

namespace {

// ShellQuotedPath returns a path unchanged unless NeedsQuoting finds invalid UTF-8 or a control
// byte; otherwise a single pass copies whole characters and escapes the rest byte by byte.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

bool NeedsQuoting(std::string_view path) {
  if (!IsValidUtf8(path)) return true;
  for (char ch : path)
    if (IsControl(static_cast<unsigned char>(ch))) return true;
  return false;
}

void AppendHex(std::string& out, unsigned char byte) {
  // Room for four characters and the terminating NUL: byte 0x0a becomes \x0a.
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02x", byte);
  out += escape;
}

}  // namespace

std::string ShellQuotedPath(std::string_view path) {
  if (!NeedsQuoting(path)) return std::string(path);
  std::string out = "$'";
  size_t at = 0;
  while (at < path.size()) {
    const unsigned char byte = static_cast<unsigned char>(path[at]);
    const size_t sequence = Utf8SequenceLength(path, at);
    // A high byte that starts no valid sequence has length 0 and falls through to the hex branch.
    if (byte >= 0x80 && sequence > 1) {
      out.append(path.substr(at, sequence));  // a whole UTF-8 character
      at += sequence;
      continue;
    }
    // Unescaped, a quote would end the $'...' string early.
    if (byte == '\'' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte >= 0x80 || IsControl(byte)) {
      AppendHex(out, byte);
    } else {
      out += static_cast<char>(byte);
    }
    ++at;
  }
  return out + "'";
}
