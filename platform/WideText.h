// UTF-8 and UTF-16 texts at the Windows boundary, and the system's error
// codes as errno values. Built for Windows only: the Windows sources of this
// layer and of the layers above it (the walk's readers, the command line,
// the native window, the tests' host helpers) use it; nothing on Linux may.
//
// On Windows the library's 8-bit file names and paths are UTF-8: they turn
// into UTF-16 here before any system call and back into UTF-8 after it. A
// name that is not valid UTF-16 (an unpaired surrogate) comes back with
// U+FFFD in its place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 as UTF-16; a byte that is not valid UTF-8 becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

// A path for the system's wide file functions: "/" becomes "\", a relative
// path becomes absolute, "." and ".." are resolved, and a path too long for
// the classic limit gets the "\\?\" prefix (or "\\?\UNC\" for a share), so
// no length limit applies. Empty for an empty path.
std::wstring SystemPathOf(std::string_view utf8Path);

// The errno value closest to a system error code (EIO for the rest).
int ErrnoFromSystemError(uint32_t code);
