// StrUtil.h - heap string with a hidden header and printf-style formatting.
#pragma once

#define VERSION_STRUTIL "1.02"

class LibString;

int SafeLength(const char* text);
int HashText(const char* text);
