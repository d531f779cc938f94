// The numeric conversions of the printf-style writer. Integers (d i o u x X)
// are written here digit by digit with the C library's rules for flags,
// width and precision; reals (e E f g G) through std::to_chars with the
// same rules, or through snprintf, one conversion at a time, for the # flag
// and texts longer than 80 characters. Internal to the formatter.
#pragma once

#include <cstdint>

#include "string/FormatSink.h"
#include "string/FormatSpec.h"

// Writes an integer conversion of `spec`. `value` is the argument as taken,
// an int for FormatArgument::kInt (read as short with the h prefix) or a
// 64-bit integer for kInt64. Fails the sink for a width or precision no
// string can hold.
void PutInteger(FormatSink& sink, const FormatSpec& spec,
                FormatArgument argument, int64_t value);

// Writes a real conversion of `spec`; fails the sink for a width or
// precision no string can hold or when the C library fails.
void PutReal(FormatSink& sink, const FormatSpec& spec, double value);

// Writes a conversion of d, i, u, o, x or X with no flags, width, precision
// or prefix, of the int `value`, at `out` (room for 12 characters); returns
// its length. The same text as PutInteger writes for it.
int WriteBareInteger(char* out, char conversion, int value);
