// CrtBase.h - basic types shared by every run-time helper.
#pragma once

#define VERSION_CRTBASE "1.00"

typedef unsigned char  BYTE8;
typedef unsigned short WORD16;
typedef unsigned long  DWORD32;
