// Paths at the platform boundary.
//
// Inside the library "\" separates path components, as the filters, entry
// texts and master headers expect; the system's own paths use its own
// separator ("/" on Linux, "\" on Windows). Library paths become system
// paths through these functions and nowhere else, and a system path the
// user or the system gave (the include folder) is joined to, never
// re-split or re-decoded: its bytes stay as they are.
#pragma once

#include <string>
#include <string_view>

// "\" becomes "/": for paths handed to the operating system.
std::string ToNativePath(const char* libraryPath);
// "/" becomes "\": for paths the operating system hands to the library.
std::string ToLibraryPath(const char* nativePath);

// The system's separator: "/" on Linux, "\" on Windows.
char NativeSeparator();

// `folder` (a system path, used as the bytes it is) with the one name
// `name` below it, the name's bytes as they are (on Linux a name may hold
// "\"). One separator goes between them unless `folder` ends with one; an
// empty `name` gives `folder`.
std::string NativeChild(std::string folder, std::string_view name);
// `folder` with the library path `relative` ("Sub\Deeper"; may be empty)
// below it, each of its parts joined as NativeChild joins a name.
std::string NativeBelow(std::string folder, std::string_view relative);

// `path` (a system path) made absolute from the working folder when it is
// relative; "" stays "". An absolute path keeps its form: a drive letter, a
// share (\\server\share\...) or a "\\?\" path on Windows.
std::string AbsoluteNativePath(const std::string& path);
