// The program's own folder, and the clean-up of "arj32.exe" in it that runs
// when the window closes.
#pragma once

#include <string>
#include <string_view>

// The running program's file, as the bytes /proc/self/exe names (no
// separator mapping, no length limit); empty when it cannot be read.
std::string RunningProgramPath();

// The folder of the program file at `programPath`: its bytes up to the last
// "/" (only "/" separates: a "\" is part of a name), "/" for a program in the
// root folder; empty when the path holds no "/".
std::string ProgramFolder(std::string_view programPath);

// Deletes `folder`/arj32.exe when it is a regular file (a link or a folder of
// that name stays); true when a file was deleted. An empty folder names no
// folder and deletes nothing.
bool DeleteArchiverCopy(const std::string& folder);

// Size of the folder buffer of the older path-cutting form below.
inline constexpr int MODULE_PATH_SIZE = 260;

// The older form, kept for its callers: copies at most MODULE_PATH_SIZE - 1
// characters of `programPath` into `folder` and ends it at its last "\";
// empty when the path holds no "\" or is null.
void CutToModuleFolder(const char* programPath, char* folder);
