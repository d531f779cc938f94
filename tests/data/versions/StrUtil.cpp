// StrUtil.cpp: implementation of the string helpers.
#define VERSION_STRUTIL		"1.02b"

#include "StrUtil.h"

char* StrCopyN(char* target, const char* source, int n)
{
	if (n <= 0) return target;
	strncpy(target, source, n - 1);
	target[n - 1] = 0;
	return target;
}
