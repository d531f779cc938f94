// Library text (8-bit) shown in widgets, and widget text given back.
//
// Library texts are shown as UTF-8 when their bytes are valid UTF-8 and as
// code page 1251 otherwise, so both Linux file names and the library's own
// Cyrillic texts read correctly.
#pragma once

#include <QString>
#include <string>

// The text to show for `text`; empty for null.
QString ToDisplayText(const char* text);
inline QString ToDisplayText(const std::string& text) {
  return ToDisplayText(text.c_str());
}
