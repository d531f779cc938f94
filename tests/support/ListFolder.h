// The reference folder listing the oracle walk and the enumeration tests use:
// one folder's records, read with the system's plain calls and sorted as the
// walk sorts them. The program itself lists folders through walk/'s readers.
#pragma once

#ifdef _WIN32
#include "tests/support/ListFolder_win32.h"
#else
#include "tests/support/ListFolder_posix.h"
#endif
