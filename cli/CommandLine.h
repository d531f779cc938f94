// The tarnlib program: reads the command line, then prints help, the
// version, the entry selector's items or the file list, or loads the window
// module. Listing runs need no toolkit and no display.
//
// Exit statuses: 0 success; 2 wrong arguments, an unknown category or
// entry, an unusable include folder, or a window module that cannot be
// loaded; 3 the output could not be written; 4 with --strict, something in
// the tree could not be read (the output is still complete otherwise).
#pragma once

#include "catalogue/ExitStatus.h"

// The whole program; returns the process's exit status.
int RunCommandLine(int argc, char** argv);
