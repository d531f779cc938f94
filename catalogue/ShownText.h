// Library text (8-bit) as every face and listing shows it: valid UTF-8 as it
// is, any other text read as code page 1251, so that both Linux file names
// and the library's own Cyrillic texts read correctly.
#pragma once

#include <string>
#include <string_view>

// `text` as shown, in UTF-8.
std::string ShownText(std::string_view text);
