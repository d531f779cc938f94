// Path separators at the platform boundary.
//
// Inside the library "\" separates path components, as the filters, entry
// texts and master headers expect. Linux uses "/". Paths cross the boundary
// through these two conversions and nowhere else.
#pragma once

#include <string>

// "\" becomes "/": for paths handed to the operating system.
std::string ToNativePath(const char* libraryPath);
// "/" becomes "\": for paths the operating system hands to the library.
std::string ToLibraryPath(const char* nativePath);
