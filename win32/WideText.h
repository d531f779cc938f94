// Conversions between the library's 8-bit texts and the UTF-16 that the
// window's controls take. Library texts are shown by one rule everywhere:
// valid UTF-8 as it is, any other text read as code page 1251.
#pragma once

#include <string>
#include <string_view>

// A library text (cell, selector item) as the window shows it.
std::wstring WideFromLibrary(std::string_view text);
// UTF-8 text (notes, paths) in UTF-16; invalid bytes become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
// UTF-16 text in UTF-8; unpaired surrogates become U+FFFD.
std::string Utf8FromWide(std::wstring_view text);
