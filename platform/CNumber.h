// Decimal numbers read with '.' as the decimal point, whatever the process
// locale says.
#pragma once

// Converts the leading decimal number of `text` as strtod does in the "C"
// locale: an optional sign, digits with an optional '.', an optional
// exponent (a dangling "e" or "e-" adds nothing); ±HUGE_VAL past the largest
// double, 0 below the smallest; 0 when no number starts the text. The
// result is correctly rounded on both systems.
double ParseDoubleC(const char* text);
