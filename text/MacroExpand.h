// Expansion of one %name% span into its run-time value.
//
// A span is looked up in three stages: the process environment, then seven
// built-in names that describe the program and the machine, then a resolver
// supplied by the caller. Output follows the two-pass convention: a null
// output only measures; otherwise the caller provides length + 1 bytes.
#pragma once

// Parts of the program file's path for GetModulePathPart.
constexpr int MODULE_FULL = 0;    // the whole path
constexpr int MODULE_FOLDER = 1;  // the folder, without a trailing "\"
constexpr int MODULE_NAME = 2;    // the file name with its extension

// Caller-supplied resolver: writes the value of `text` NUL-terminated into
// `output` (null: measure only), may set *resolved to 1, and returns the
// value's length; 0 when it does not know the name.
using MacroCallback = int (*)(const char* text, char* output, int* resolved,
                              void* userData);

// Expands `text` (usually exactly one %name% span) into `output` (null:
// measure only) and returns the value's length; 0 for a null text, in which
// case *resolvedOut is left untouched. *resolvedOut receives 1 when a stage
// produced the value, 0 when the value is the span's own text.
int ExpandMacro(const char* text, char* output, int* resolvedOut,
                MacroCallback callback, void* userData);

// Writes the requested part of the running program's path ("\" form) into
// `output` (null: measure only) and returns its length; 0 for an unknown
// part or when the program path cannot be obtained.
int GetModulePathPart(char* output, int part);
