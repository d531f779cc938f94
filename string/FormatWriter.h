// The printf-style writer under LibString::Format.
//
// It follows the conventions of the Windows C runtime that the length
// estimate assumes: I64 marks a 64-bit integer; h marks narrow and l wide
// texts and characters; S and C alone are wide; wide means 16-bit units
// (char16_t), written as code page 1251 with "?" for characters it lacks;
// a null text pointer prints "(null)"; %p prints the pointer as zero-padded
// upper-case hexadecimal of pointer width; l and L change no number's size.
// %n takes its pointer and writes nothing. A conversion it does not know
// (an unknown conversion, or a character or text conversion with I64) takes
// no argument and prints its conversion character alone. Numbers follow the
// C library's rules for flags, width and precision (h with an integer reads
// it as a short), and reals are rounded exactly as the C library rounds
// them; see FormatNumbers.h.
#pragma once

#include <climits>
#include <cstdarg>
#include <cstdint>

// Outputs longer than this are refused, so a length always fits a LibString.
inline constexpr int kMaxFormattedLength = INT_MAX - 64;
// The most one conversion may be asked to write by its width or by the
// precision of a number (texts are as long as they are): a conversion asking
// for more fails the whole output, at once, rather than building megabytes
// of padding or digits.
inline constexpr int kMaxConversionLength = 1 << 20;

// Writes `format` with `args` into `dest`, at most `capacity` characters and
// no terminator; a null `dest` only measures. Returns the length of the
// whole output whether or not it fitted, so a caller whose area was too small
// can enlarge it and write again; -1 when the output would be longer than
// kMaxFormattedLength or a conversion asks for more than
// kMaxConversionLength. With `estimate`, the same walk also adds the length
// estimate of the format and arguments (LibString::EstimateFormatLength) to
// *estimate, so Format reads its format and arguments once.
int WriteFormatted(char* dest, int capacity, const char* format, va_list args,
                   int64_t* estimate = nullptr);
