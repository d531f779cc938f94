// Reading a master header in bounded pieces into an EntryNameScanner, so
// that a header of any size needs no more memory than one piece.
#pragma once

#include <string>

#include "catalogue/EntryNames.h"

// Size of the pieces the header is read in.
inline constexpr size_t MASTER_HEADER_PIECE = 64 * 1024;

// Feeds the header at `path` (operating-system path, used as the bytes it
// is) to `scanner` until its text ends. Returns 0, or the errno of the
// failure (ENOENT for a missing header, EISDIR or EINVAL for something that
// is not a regular file, ENOMEM when no read buffer could be had); what was
// read before a failure has been searched.
int ReadMasterHeader(const std::string& path, EntryNameScanner& scanner);
