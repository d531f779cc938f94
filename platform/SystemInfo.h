// Facts about the running program and the machine, for the built-in macros
// and for finding what sits beside the program.
//
// The library-form functions give paths with "\" separators. On Linux the
// system directory is "\usr\lib" (where the system's shared libraries live,
// as the Windows system directory holds the system's DLLs) and the
// installation directory is "\etc" (the system-wide configuration, as the
// Windows directory holds the system's settings files); on Windows they are
// the system and Windows directories themselves. The user name is the login
// name of the effective user; the computer name is the host name, whole
// (the computer's name on Windows). On Windows every text is UTF-8. Every
// function gives an empty text when the value cannot be obtained.
#pragma once

#include <string>
#include <string_view>

// The running program's file in the system's own form: the bytes that
// /proc/self/exe names on Linux, GetModuleFileNameW's path on Windows (as
// UTF-8); no separator mapping, no length limit; empty on failure.
std::string RunningProgramPath();
// The folder of the program file at `programPath` (system form): the path
// up to its last separator, the root folder itself for a program in a root
// ("/" on Linux, "C:\" on Windows); empty when the path holds no separator.
// Only "/" separates on Linux (a "\" is part of a name); "\" and "/" both
// do on Windows.
std::string ProgramFolder(std::string_view programPath);

// The running program's file in library form; empty on failure.
std::string GetProgramFilePath();
// The system directory: "\usr\lib" on Linux.
std::string GetSystemDirectoryPath();
// The installation directory: "\etc" on Linux, the Windows directory on
// Windows.
std::string GetInstallDirectoryPath();
// The effective user's login name; empty when the user has no account entry.
std::string GetLogonUserName();
// The host name; empty when it cannot be read.
std::string GetComputerHostName();
