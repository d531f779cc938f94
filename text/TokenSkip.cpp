// SkipIgnorable and the line-oriented skips it is built from: each pass tries
// the switched-on constructs in a fixed order and skips the first that
// applies, until none does or the text ends.

#include "text/TokenSkip.h"

#include <cstring>

#include "charset/AsciiCase.h"
#include "charset/CharClass.h"
#include "text/BlockStyles.h"
#include "text/Literal.h"

namespace {

bool HasClass(char ch, uint32_t mask) {
  return PassesClassMask(static_cast<unsigned char>(ch), mask);
}

bool IsLineEnd(char ch) { return ch == '\r' || ch == '\n'; }

// Steps over one line end at p: CR LF or LF CR as a pair, else one CR or LF.
const char* StepOverLineEnd(const char* p) {
  if (!IsLineEnd(*p)) return p;
  if (IsLineEnd(p[1]) && p[1] != p[0]) return p + 2;
  return p + 1;
}

// Skips the rest of a line comment and its line end; a backslash does not
// continue these comments, and NUL or 0x1A stays for the caller to see.
const char* SkipToLineEnd(const char* p) {
  while (!HasClass(*p, CLASS_STOP)) ++p;
  return StepOverLineEnd(p);
}

// The word rem (any letter case) followed by something that cannot continue
// a word or an expression, such as a blank, a line end or the end of text.
bool StartsRemComment(const char* p) {
  for (const char* word = "rem"; *word != '\0'; ++word, ++p) {
    if (FoldAscii(static_cast<unsigned char>(*p)) != *word) return false;
  }
  return !HasClass(*p, CLASS_WORD) && !IsCharInSet(*p, RemStopChars);
}

bool StartsLineComment(const char* p, SkipFlags flags) {
  return ((flags & SKIP_QUOTE_COMMENTS) && *p == '\'') ||
         ((flags & SKIP_REM_COMMENTS) && StartsRemComment(p)) ||
         ((flags & SKIP_HASH_COMMENTS) && *p == '#') ||
         ((flags & SKIP_SEMICOLON_COMMENTS) && *p == ';');
}

enum class Step { kSkipped, kBlocked, kNone };

// Tries the block comment styles at *p. An unclosed block blocks the skip:
// the caller must see its opener as the next significant character.
Step TrySkipBlockComment(const char** p, SkipFlags flags) {
  for (const BlockStyle& style : kBlockStyles) {
    if (!(flags & style.flag)) continue;
    if (std::strncmp(*p, style.opener, std::strlen(style.opener)) != 0) {
      continue;
    }
    return SkipBlock(p, style.flag) ? Step::kSkipped : Step::kBlocked;
  }
  return Step::kNone;
}

// A backslash before a line end goes with one line end; a backslash at the
// end of the text goes alone.
bool TrySkipContinuation(const char** p) {
  const char* q = *p;
  if (*q != '\\') return false;
  if (IsLineEnd(q[1])) {
    *p = StepOverLineEnd(q + 1);
    return true;
  }
  if (HasClass(q[1], CLASS_EOT)) {
    *p = q + 1;
    return true;
  }
  return false;
}

// Lets the caller's recogniser consume something at *p. An answer that
// claims a skip without moving the cursor forward counts as no skip, so a
// faulty recogniser cannot hold SkipIgnorable in an endless loop.
bool TrySkipWithCallback(const char** p, SkipCallback callback,
                         SkipFlags flags) {
  if (callback == nullptr) return false;
  const char* before = *p;
  if (callback(p, flags) == 0) return false;
  if (*p > before) return true;
  *p = before;
  return false;
}

// Blanks, line ends and line comments, which are tried before the others.
bool TrySkipLineConstruct(const char** p, SkipFlags flags) {
  const char* q = *p;
  if ((flags & SKIP_BLANKS) && HasClass(*q, CLASS_BLANK)) {
    while (HasClass(*q, CLASS_BLANK)) ++q;
  } else if ((flags & SKIP_LINE_ENDS) && IsLineEnd(*q)) {
    while (IsLineEnd(*q)) ++q;
  } else if ((flags & SKIP_SLASH_COMMENTS) && q[0] == '/' && q[1] == '/') {
    SkipLineComment(&q, (flags & SKIP_LINE_ENDS) != 0);
  } else if (StartsLineComment(q, flags)) {
    q = SkipToLineEnd(q);
  } else {
    return false;
  }
  *p = q;
  return true;
}

// One pass of SkipIgnorable at *p, without the end-of-text test: the first
// switched-on construct found there is skipped.
Step SkipOneConstruct(const char** p, SkipCallback callback, SkipFlags flags) {
  if (TrySkipLineConstruct(p, flags)) return Step::kSkipped;
  Step block = TrySkipBlockComment(p, flags);
  if (block != Step::kNone) return block;
  if ((flags & SKIP_CONTINUATIONS) && TrySkipContinuation(p)) {
    return Step::kSkipped;
  }
  if ((flags & SKIP_CALLBACK) && TrySkipWithCallback(p, callback, flags)) {
    return Step::kSkipped;
  }
  if ((flags & (SKIP_LITERALS | SKIP_JOINED_LITERALS)) &&
      (**p == '"' || **p == '\'')) {
    SkipLiteral(p, (flags & SKIP_JOINED_LITERALS) != 0);
    return Step::kSkipped;
  }
  return Step::kNone;
}

}  // namespace

int SkipIgnorable(const char** cursor, SkipCallback callback, SkipFlags flags) {
  for (;;) {
    if (HasClass(**cursor, CLASS_EOT)) return 1;
    if (SkipOneConstruct(cursor, callback, flags) != Step::kSkipped) return 0;
  }
}

int SkipLineComment(const char** cursor, bool consumeLineEnd) {
  const char* p = *cursor;
  for (;;) {
    if (HasClass(*p, CLASS_EOT)) {
      *cursor = p;
      return 1;
    }
    const char* lineStart = p;
    while (!HasClass(*p, CLASS_STOP)) ++p;
    // The comment continues on the next line when this one ends in a
    // backslash; the look-back never leaves the part just scanned.
    if (p > lineStart && p[-1] == '\\') {
      --p;
      SkipIgnorable(&p, nullptr, SKIP_CONTINUATIONS);
      continue;
    }
    if (consumeLineEnd) p = StepOverLineEnd(p);
    *cursor = p;
    return 0;
  }
}

bool SkipLiteral(const char** cursor, bool join) {
  const char* start = *cursor;
  ReadLiteral(cursor, nullptr, join, true, false, nullptr, nullptr, false);
  return *cursor != start;
}

bool IsCharInSet(char ch, const char* set) {
  if (set == nullptr || ch == '\0') return false;
  return std::strchr(set, ch) != nullptr;
}
