// The quoted-literal reader: "...", '...' and <...> at a text cursor, with
// optional joining of chained literals, backslash escapes, %name% macros and
// kept delimiters.
//
// One routine serves three purposes, chosen by the destination: a buffer
// receives the value, null skips the literal, and LITERAL_MEASURE measures the
// value without moving the cursor. Write mode needs (measured count + 1)
// bytes; the value may contain NUL bytes from escapes such as \0.
#pragma once

#include <cstdint>

#include "text/MacroExpand.h"

// The destination that asks ReadLiteral for the value's length only. It is
// the pointer value 1, never a real buffer, because null already means skip.
inline char* const LITERAL_MEASURE = reinterpret_cast<char*>(uintptr_t{1});

// Reads the literal at *cursor and returns the number of characters of its
// value (kept delimiters included, terminator excluded); 0 and an unmoved
// cursor (and an empty text in write mode) when no literal starts there.
//   destination  buffer: write the value NUL-terminated and move the cursor;
//                null: skip (move the cursor, %-spans count 0);
//                LITERAL_MEASURE: count only, the cursor does not move.
//   join         literals chained by blanks, line ends, comments, + or &
//                form one value.
//   escapes      backslash escapes are decoded by ReadEscapedChar.
//   macros       %name% spans are expanded by ExpandMacro with `callback`
//                and `userData`.
//   keepQuotes   the opener and closer become part of the value; an
//                unterminated literal then yields the opener and the
//                characters read.
// An unterminated literal yields the characters up to NUL or 0x1A, where the
// cursor then stands.
int32_t ReadLiteral(const char** cursor, char* destination, bool join,
                    bool escapes, bool macros, MacroCallback callback,
                    void* userData, bool keepQuotes);

// Reads one character at *cursor, decoding a backslash escape (\a \b \t \n \v
// \f \r \s, \0 octal, \x hex, \1-\9 decimal, \cA to \c` control codes; any
// other escaped character stands for itself). Callers use the low 8 bits.
// Returns 0 without stepping over the terminating NUL at the end of the text.
int ReadEscapedChar(const char** cursor);
