// The block comment styles of the token skipper: each block flag with its
// opener and closer. SkipIgnorable tries them in this order and SkipBlock
// takes a flag's delimiters from here, so the two cannot disagree.
#pragma once

#include "text/TokenSkip.h"

struct BlockStyle {
  SkipFlags flag;
  const char* opener;
  const char* closer;
};

// clang-format off
inline constexpr BlockStyle kBlockStyles[] = {
    {SKIP_C_COMMENTS,      "/*",   "*/"},
    {SKIP_MARKUP_COMMENTS, "<!--", "-->"},
    {SKIP_PAREN_COMMENTS,  "(*",   "*)"},
    {SKIP_BRACE_COMMENTS,  "{",    "}"},
    {SKIP_ARROW_COMMENTS,  "<-",   "->"},
};
// clang-format on

// The style of a block flag; null for any other kind.
constexpr const BlockStyle* FindBlockStyle(BlockKind kind) {
  for (const BlockStyle& style : kBlockStyles) {
    if (style.flag == kind) return &style;
  }
  return nullptr;
}
