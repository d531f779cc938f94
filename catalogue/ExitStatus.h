// The program's exit statuses, shared by the command line and the window.
#pragma once

// Success; also when the reader of a pipe stopped reading early.
inline constexpr int EXIT_OK = 0;
// --diff: the two trees differ.
inline constexpr int EXIT_DIFFERENT = 1;
// Wrong arguments, or an include folder that is empty, missing, not a folder
// or unreadable (a window whose folder was at fault ends with it too).
inline constexpr int EXIT_USAGE = 2;
// The output could not be written.
inline constexpr int EXIT_WRITE_FAILED = 3;
// --strict was given and something in the tree could not be read.
inline constexpr int EXIT_UNREADABLE = 4;
