// A path as text that names the very file, for the clipboard: a name that is
// valid UTF-8 without control characters stays as it is; any other is
// written in the shell's $'...' quoting, where each byte that is not part
// of valid UTF-8 (and each control character) is \xHH, so that pasting it
// into a shell reaches the file whatever its bytes.
#pragma once

#include <string>
#include <string_view>

// `path` as it is, or as $'...' when it must be quoted (see above).
std::string ShellQuotedPath(std::string_view path);
