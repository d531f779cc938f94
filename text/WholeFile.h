// Files read and written in one piece, bytes unchanged.
//
// A file's whole content becomes one NUL-terminated buffer (or a LibString
// through LoadFromFile/SaveToFile, declared with LibString). No line-end or
// code-page conversion happens; NUL bytes inside a file stay in the content.
// Only regular files are read. A read or write that transfers fewer bytes
// than the file or the data holds is a failure. Counts are 32-bit, so files
// of 2 GiB or more cannot be read.
#pragma once

// Reads the whole file at `path` ("\" or "/" separators) into a new buffer
// of count + 1 bytes whose last byte is NUL, stores it in *bufferOut and
// returns the count. The caller releases the buffer with delete[]. Returns
// -1, leaving *bufferOut untouched, for a null bufferOut, a file that cannot
// be opened or is not a regular file, a failed or short read, or a file of
// 2 GiB or more.
int ReadWholeFile(const char* path, char** bufferOut);

// Creates or truncates the file at `path` and writes `length` bytes of
// `data` (length -1: the C-text length of data); returns the count written.
// Returns -1 for null data or another negative length (without touching the
// file), when the file cannot be created, or when the write fails or is
// short.
int WriteWholeFile(const char* path, const void* data, int length);
