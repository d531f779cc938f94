// The program's own folder, cut from the program file's path.
#pragma once

// Size of the folder buffer, as the program-path query allows.
inline constexpr int MODULE_PATH_SIZE = 260;

// Copies at most MODULE_PATH_SIZE - 1 characters of `programPath` into
// `folder` and ends it at its last "\", so that it names the folder without
// a trailing separator; empty when the path holds no "\" or is null.
void CutToModuleFolder(const char* programPath, char* folder);
