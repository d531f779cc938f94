// Integer fields of the formatted scanner (%b %d %i %o %u %x) and the base
// detection behind them: a "0b", "0o", "0c", "0d" or "0x" prefix, a b, o, c,
// d or h suffix, or the digits themselves decide the base. Letters of the
// prefixes and suffixes are lower case only. Overflow is not detected: the
// 64-bit accumulator wraps and narrower stores keep the low bits.
#pragma once

#include <cstdint>

#include "scanf/ScanReader.h"

// How DetectIntBase found the base.
enum class IntBaseForm { kNone, kPrefix, kSuffix };

// The base of the number whose text starts at `text` (after any sign): 'b',
// 'o', 'd' or 'x', or 0 when no base fits; *form says whether a prefix or a
// suffix decided it. A prefix with no token after it gives 0 but keeps the
// prefix form, so that the field still consumes the prefix.
char DetectIntBase(const char* text, IntBaseForm* form);

// End of the number's token at `text`: the first character that ends a text
// or is a space, an operator sign or a punctuation mark.
const char* IntTokenEnd(const char* text);

// Reads an integer field whose first character is the one `in` read last,
// and stores it through field.destination when field.assign. Returns false,
// storing nothing, when the field has no digits. field.width is used up.
bool ScanIntField(ScanReader& in, ScanField& field);

// The short way of a bare field ("%d", "%u", "%x" or "%o": no width, size
// or '*') over a whole text: spaces, a sign and a digit run that ends the
// number's token, stored as a 32-bit integer as ScanIntField stores it.
// False, with nothing stored, for any other text, which the field's full
// reading then takes.
bool ScanBareIntField(const char* text, char conversion, void* destination);

// Stores `value` as the destination's integer type: 64 bits with I64, 16 bits
// with 'h', else 32 bits (the low bits of the value).
void StoreInteger(const ScanField& field, int64_t value);
