// Reading a run of decimal digits at a text cursor: the one reader behind
// format widths and precisions, scan directive numbers and numeric sort keys.
// Only the ASCII digits 0-9 count; a sign is for the caller to handle.
#pragma once

#include <cstdint>

// Reads the run of digits 0-9 at *cursor and moves the cursor past the whole
// run; returns its value, or `limit` when the value exceeds `limit` (the rest
// of the run is consumed all the same). An empty run gives 0 and leaves the
// cursor where it was.
uint64_t ReadDecimalDigits(const char** cursor, uint64_t limit);

// ReadDecimalDigits saturating at INT_MAX, for widths, precisions and counts.
int ReadDecimalInt(const char** cursor);
