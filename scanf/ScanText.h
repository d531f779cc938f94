// The formatted scanner: reads fields out of a NUL-terminated 8-bit text by a
// scanf-like format and stores them through the addresses that follow.
//
// Where it differs from scanf:
//  - input whitespace is skipped before every format element, %c and %[
//    included; whitespace in the format is skipped too;
//  - %s takes every character to the end of the text or the width, spaces
//    included, unless the field starts with '"': then the quoted literal is
//    decoded (options by %f<n>s: 1 macros, 2 escapes, 4 joining);
//  - a precision repeats %c, %s and %[ (each copy takes its own destination)
//    and rounds a float to that many places;
//  - bracket expressions know class names such as "[:digit:]" and the
//    complement form [~...], which also skips the run of delimiters after
//    the field;
//  - integers detect their base from prefixes and suffixes ("0x1F", "1Fh"),
//    %b reads base 2, "I64" stores 64 bits; %F (or %f after a modifier such
//    as %lf) reads a float, while a bare 'f' is the literal-flags modifier;
//  - %c, %s and %[ never fail: a field that matches nothing still counts as
//    assigned (an empty string; %c stores nothing).
// NUL and 0x1A both end the text.
//
// The scanner cannot know a destination's size: %s and %[ without a width
// may write the rest of the text plus a terminator, exactly as scanf does.
// Give a width for every bounded buffer. A destination may overlap the text
// being scanned: each field is stored as it was read, and later fields read
// the text as the earlier stores left it.
#pragma once

#include <cstdarg>

// Scans `text` by `format`, storing through the addresses of `args`. Returns
// the number of fields assigned, or -1 when the text ended before any
// directive completed or anything was assigned. Null texts count as empty.
int ScanText(const char* text, const char* format, va_list args);

// Inserts `text` n times at the front of the NUL-terminated `buffer`, which
// must have room for it; nothing for n <= 0. Returns `buffer`.
char* InsertRepeated(char* buffer, const char* text, int n);
