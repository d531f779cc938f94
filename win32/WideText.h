// Conversions between the library's 8-bit texts and the UTF-16 that the
// window's controls take. Library texts are shown by one rule everywhere:
// valid UTF-8 as it is, any other text read as code page 1251.
#pragma once

#include <string>
#include <string_view>

#include "platform/WideText.h"  // WideFromUtf8, Utf8FromWide

// A library text (cell, selector item) as the window shows it.
std::wstring WideFromLibrary(std::string_view text);
