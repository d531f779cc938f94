// Token skipping: stepping a text cursor over what a caller declares
// insignificant (blanks, line ends, line continuations, ten comment styles,
// quoted literals, or whatever a caller's function recognises).
//
// A cursor is the address of a pointer into a NUL-terminated text; the
// routines move it only past what they consumed and never write to the text.
// NUL and 0x1A both end a text.
#pragma once

#include <cstddef>
#include <cstdint>

// The option word of SkipIgnorable: each bit switches one kind of construct.
using SkipFlags = uint32_t;

inline constexpr SkipFlags SKIP_BLANKS = 0x1;           // runs of [:blank:]
inline constexpr SkipFlags SKIP_CONTINUATIONS = 0x2;    // backslash + line end
inline constexpr SkipFlags SKIP_LITERALS = 0x4;         // "..." and '...'
inline constexpr SkipFlags SKIP_JOINED_LITERALS = 0x8;  // "a" + "b" as one
inline constexpr SkipFlags SKIP_RESERVED = 0x10;        // no meaning
inline constexpr SkipFlags SKIP_CALLBACK = 0x20;        // the SkipCallback
inline constexpr SkipFlags SKIP_LINE_ENDS = 0x40;       // runs of CR and LF
inline constexpr SkipFlags SKIP_C_COMMENTS = 0x100;     // /* ... */
inline constexpr SkipFlags SKIP_MARKUP_COMMENTS = 0x200;     // <!-- ... -->
inline constexpr SkipFlags SKIP_PAREN_COMMENTS = 0x400;      // (* ... *)
inline constexpr SkipFlags SKIP_BRACE_COMMENTS = 0x800;      // { ... }
inline constexpr SkipFlags SKIP_ARROW_COMMENTS = 0x1000;     // <- ... ->
inline constexpr SkipFlags SKIP_SLASH_COMMENTS = 0x1000000;  // // to EOL
inline constexpr SkipFlags SKIP_QUOTE_COMMENTS = 0x2000000;  // ' to EOL
inline constexpr SkipFlags SKIP_REM_COMMENTS = 0x4000000;    // rem to EOL
inline constexpr SkipFlags SKIP_HASH_COMMENTS = 0x8000000;   // # to EOL
inline constexpr SkipFlags SKIP_SEMICOLON_COMMENTS = 0x10000000;  // ; to EOL

// The kind of a block for SkipBlock: one of the five block flags above, which
// carry their own delimiters, or any other number for caller's delimiters.
using BlockKind = uint32_t;

// The characters that, right after the word rem, make it no comment.
inline constexpr char RemStopChars[] = "`~@$%^*)-\\}\"'?";

// A caller's recogniser for SKIP_CALLBACK: returns non-zero when it consumed
// something and advanced *cursor, 0 when it left the cursor alone.
using SkipCallback = int (*)(const char** cursor, SkipFlags flags);

// Steps *cursor over every construct that `flags` switches on, repeatedly;
// returns 1 when it stopped at NUL or 0x1A, else 0 (also at an unclosed
// block, where the cursor stays on the block's opener).
int SkipIgnorable(const char** cursor, SkipCallback callback, SkipFlags flags);

// Skips a complete, possibly nested block at *cursor: the delimiters of a
// block flag, or `opener` and `closer` for any other kind; returns false and
// leaves the cursor alone when no closed block starts there.
bool SkipBlock(const char** cursor, BlockKind kind,
               const char* opener = nullptr, const char* closer = nullptr);

// Whether a complete nested block from `opener` to its matching `closer`
// starts at `text`; on a match *length (when given) receives the block's
// length. False for empty delimiters or when the text ends inside the block.
bool MatchBlock(const char* text, const char* opener, const char* closer,
                std::size_t* length = nullptr);

// Skips a "//" comment at *cursor, continued over lines that end in a
// backslash, and the final line end when `consumeLineEnd`; returns 1 when a
// line of the comment starts at NUL or 0x1A, else 0.
int SkipLineComment(const char** cursor, bool consumeLineEnd);

// Skips a quoted literal ("...", '...' or <...>) at *cursor with escapes
// decoded and, when `join`, chained literals as one; returns false (cursor
// unmoved) when no literal starts there. An unterminated literal is skipped
// to the end of the text.
bool SkipLiteral(const char** cursor, bool join);

// True when `ch` is not NUL and occurs in `set`; false for a null set.
bool IsCharInSet(char ch, const char* set);
