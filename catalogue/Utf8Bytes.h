// Telling valid UTF-8 from other bytes, for texts that may be either.
#pragma once

#include <cstddef>
#include <string_view>

// The length (1-4) of the valid UTF-8 sequence that starts `text` at `at`;
// 0 when the byte there starts none (a stray continuation byte, an overlong
// form, a surrogate, a value past U+10FFFF or a cut sequence).
size_t Utf8SequenceLength(std::string_view text, size_t at);

// True when the whole text is valid UTF-8.
bool IsValidUtf8(std::string_view text);
