// One-character case mapping of code page 1251: Latin A-Z and the Cyrillic
// letters of that code page (Russian, Ukrainian, Belarusian, Serbian and
// Macedonian). Bytes that are not letters with a case partner map to
// themselves.
#pragma once

// The upper-case partner of a code-page-1251 byte; the byte itself when none.
unsigned char ToUpper1251(unsigned char ch);
// The lower-case partner of a code-page-1251 byte; the byte itself when none.
unsigned char ToLower1251(unsigned char ch);
