// Facts about the running program and the machine, for the built-in macros.
//
// Paths come back in library form ("\" separators). On Linux the system
// directory is "\usr\lib" (where the system's shared libraries live, as the
// Windows system directory holds the system's DLLs) and the installation
// directory is "\etc" (the system-wide configuration, as the Windows
// directory holds the system's settings files). The user name is the login
// name of the effective user; the computer name is the host name, whole.
// Every function gives an empty text when the value cannot be obtained.
#pragma once

#include <string>

// The running program's file, "\" form, from /proc/self/exe; empty on failure.
std::string GetProgramFilePath();
// The system directory: "\usr\lib".
std::string GetSystemDirectoryPath();
// The installation directory: "\etc".
std::string GetInstallDirectoryPath();
// The effective user's login name; empty when the user has no account entry.
std::string GetLogonUserName();
// The host name; empty when it cannot be read.
std::string GetComputerHostName();
