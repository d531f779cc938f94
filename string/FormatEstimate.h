// The length estimate's fixed allowances: the room Format gives one
// conversion, from its flags, width, precision and argument alone (32 for any
// integer or pointer, 128 or 312 plus the precision for reals, the length
// of a text). Counted by the writer on its walk over the format, or alone by
// EstimateFormatted, which writes nothing.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "string/FormatSpec.h"

// The room of the conversion of `spec` whose argument, of kind `argument`,
// is `value`; 0 for %n and for a conversion that takes no argument. The
// # flags and the conversion character are counted by the caller.
int64_t EstimateItem(const FormatSpec& spec, FormatArgument argument,
                     const FormatValue& value);

// EstimateItem of a narrow text conversion whose text (the null pointer's
// "(null)" for a null one) is `length` characters long.
int64_t EstimateNarrowTextItem(const FormatSpec& spec, int64_t length);

// The length estimate of the whole format with its arguments: each plain
// character 1, %% 1, each conversion its # flags (2 each), its item and 1.
// Takes the arguments as the writer would, measures each text argument once
// and produces no output, so it costs a walk of the format.
int64_t EstimateFormatted(const char* format, va_list args);
