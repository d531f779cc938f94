// The version a library file declares inside its own text.
//
// A file StrUtil.h (or StrUtil.cpp) declares its version as a definition of
// VERSION_STRUTIL followed by a double-quoted value. Only the part of the
// file before its first NUL byte is searched, so a binary file costs only
// the bytes up to its first NUL.
#pragma once

class LibString;

// Finds the first occurrence of "VERSION_" + the upper-cased file name (no
// folder, no last extension) in the file at `path`; when white space and
// then a double quote follow it, the quoted value (read with every literal
// option off, any length) goes into `version` and the result is true.
// Otherwise `version` is empty and the result is false: the file cannot be
// read, the key does not occur, or no double quote follows it. `fileTitle`
// is scratch space that keeps the upper-cased name once the file was opened.
bool GetFileVersion(const char* path, LibString& version, LibString& fileTitle);
