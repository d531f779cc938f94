// The search for a needle in a C text of known length, shared by LibString's
// finding, counting and replacing. The text ends at its first NUL for the
// search, as for strstr, but the length bounds every read, so the search
// never looks for a terminator. Internal to string/.
#pragma once

#include <cstddef>

// The first place in text[0, length) where the needleLength bytes of
// `needle` (none of them a NUL) start, looking only before the text's first
// NUL; null when there is none. An empty needle is found at `text`. Reads no
// byte outside text[0, length).
const char* FindInText(const char* text, size_t length, const char* needle,
                       size_t needleLength);

// The occurrences of the needle (needleLength > 0) in text[0, length) as
// FindInText finds them, in order and without overlap: each search goes on
// past the occurrence before. Stops after `limit` of them (a limit of 0 or
// less sets none); the first `capacity` are stored in `at`. Returns how many
// were found.
int FindAllInText(const char* text, size_t length, const char* needle,
                  size_t needleLength, int limit, const char** at,
                  int capacity);
