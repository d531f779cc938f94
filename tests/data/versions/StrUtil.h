// StrUtil.h: small string helpers shared by the Tarn Library modules.
//
// Include this header once per translation unit; it depends only on the
// C run-time library.
#ifndef __STRUTIL_H__
#define __STRUTIL_H__

#define VERSION_STRUTIL "1.02"

#include <string.h>

// Copies at most n - 1 characters and always terminates the target.
char* StrCopyN(char* target, const char* source, int n);

// Removes blanks at both ends in place; returns the text.
char* StrTrim(char* text);

#endif // __STRUTIL_H__
