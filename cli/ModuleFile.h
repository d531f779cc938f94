// The window module's file, checked before the dynamic loader sees it. The
// loader maps a shared object's segments as its headers describe them and
// touches them at once: a file shorter than its headers claim kills the
// process with SIGBUS, and a FIFO blocks it for good. So the file is opened
// without blocking, must be a regular file, an ELF shared object for this
// machine, and at least as long as its program headers, section headers and
// every segment with file contents say. The loader is then given this very
// open file (/proc/self/fd/N), so a file swapped in after the check is
// never loaded.
#pragma once

#include <string>

// Opens and checks the module at `path`. Returns the open descriptor, or -1
// with `problem` set to the one-line reason (without the path).
int OpenModuleFile(const std::string& path, std::string& problem);

// The name under which the loader opens the descriptor `fd` again.
std::string LoaderPathOf(int fd);
