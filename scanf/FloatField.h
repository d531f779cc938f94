// Floating fields of the formatted scanner (%e, %E, %F, and %f after a size
// modifier) and the rounding a precision asks for. The decimal point is '.'
// whatever the process locale says.
#pragma once

#include "scanf/ScanReader.h"

// The most places a float field takes when no smaller width is given.
inline constexpr int kFloatFieldMaxPlaces = 349;
// Room the field text needs: sign, places, exponent sign and terminator.
inline constexpr int kFloatTextSize = kFloatFieldMaxPlaces + 3;

// `value` rounded half up to `places` decimal places: floor(value * 10^places
// + 0.5) / 10^places, in double arithmetic whatever the magnitude; the value
// unchanged when the scaled value is no finite double.
double RoundToPlaces(double value, int places);

// Reads a float field whose first character is the one `in` read last, using
// `text` (at least kFloatTextSize bytes) for its characters, and stores it
// through field.destination when field.assign: a 4-byte float for 'f' at the
// default size, an 8-byte double otherwise. Returns false, storing nothing,
// when the field has no digits. field.width is used up.
bool ScanFloatField(ScanReader& in, ScanField& field, char* text);

// The extent of a real written plainly from `start` on (a sign, digits with
// at most one '.', an exponent), by the grammar the field's character reader
// follows when it has no width: its end, with *digits where the number
// after the sign starts and *negative its sign; null when it has no digits
// or would reach the limit of places.
const char* PlainFloatEnd(const char* start, const char** digits,
                          bool* negative);

// The short way of a bare double field ("%lf", "%le", "%e": no width,
// precision or '*') over a whole text: spaces, then a plain real stored as
// a double. False, with nothing stored, for any other text (no digits, out
// of the range of a double), which the field's full reading then takes.
bool ScanBareDoubleField(const char* text, void* destination);

// Converts the field text the way atof does, with '.' as the decimal point;
// a dangling exponent ("1.5e", "2e-") adds nothing.
double ConvertFloatText(const char* text);
