// Nested blocks with an opener and a closer: the five block comment styles
// of the token skipper and any pair of delimiters a caller names.

#include <cstring>

#include "text/BlockStyles.h"
#include "text/TokenSkip.h"

namespace {

bool StartsWith(const char* text, const char* prefix, std::size_t length) {
  return std::strncmp(text, prefix, length) == 0;
}

}  // namespace

bool MatchBlock(const char* text, const char* opener, const char* closer,
                std::size_t* length) {
  if (text == nullptr || opener == nullptr || closer == nullptr) return false;
  const std::size_t openerLength = std::strlen(opener);
  const std::size_t closerLength = std::strlen(closer);
  if (openerLength == 0 || closerLength == 0) return false;
  if (!StartsWith(text, opener, openerLength)) return false;
  // Only NUL ends the search: a 0x1A inside a block is an ordinary byte.
  const char* p = text;
  long depth = 0;
  while (*p != '\0') {
    std::size_t step = 1;
    if (StartsWith(p, opener, openerLength)) {
      ++depth;
      step = openerLength;
    }
    if (StartsWith(p, closer, closerLength)) {
      --depth;
      step = closerLength;
    }
    p += step;
    if (depth == 0) {
      if (length != nullptr) *length = static_cast<std::size_t>(p - text);
      return true;
    }
  }
  return false;
}

bool SkipBlock(const char** cursor, BlockKind kind, const char* opener,
               const char* closer) {
  if (const BlockStyle* style = FindBlockStyle(kind)) {
    opener = style->opener;
    closer = style->closer;
  }
  if (opener == nullptr || closer == nullptr) return false;
  std::size_t length = 0;
  if (!MatchBlock(*cursor, opener, closer, &length)) return false;
  *cursor += length;
  return true;
}
