// Character classes of code page 1251: one 32-bit flag word per byte value.
// Every character test of the text code (literal reader, token skipper,
// scanner, LibString class searches) reads this one table. Bytes 0x80-0xFF
// are the Cyrillic letters and typographic signs of code page 1251.
#ifndef TARN_TEXT_CHARCLASS_H
#define TARN_TEXT_CHARCLASS_H

#include <cstdint>

// Flag words indexed by a byte value read as unsigned; constant, never
// written. Bit 0 is clear in every word, and every word has some bit set.
extern const uint32_t CharClassTable[256];

// The class bits. Bits 0, 23 and 28-31 belong to no class.
// clang-format off
inline constexpr uint32_t CLASS_INVERT = 0x1;       // mask marker: pass bytes having none of the other bits
inline constexpr uint32_t CLASS_PUNCT = 0x2;        // "[:punct:]": ( ) ; [ \ ] { }
inline constexpr uint32_t CLASS_OP = 0x4;           // "[:op:]": operator signs ! " # $ % & ' * + , - . / : < = > ? @ ^ ` | ~
inline constexpr uint32_t CLASS_SPACE = 0x8;        // "[:space:]": 0x09-0x0D, 0x20, 0xA0
inline constexpr uint32_t CLASS_ALPHA = 0x10;       // "[:alpha:]": Latin letters only
inline constexpr uint32_t CLASS_DEC = 0x20;         // "[:dec:]", "[:digit:]": 0-9
inline constexpr uint32_t CLASS_HEX = 0x40;         // "[:hex:]", "[:xdigit:]": 0-9 A-F a-f
inline constexpr uint32_t CLASS_BLANK = 0x80;       // "[:blank:]": tab, VT, FF, space, no-break space
inline constexpr uint32_t CLASS_SPEC = 0x100;       // "[:spec:]": typographic signs of 0x80-0xBF
inline constexpr uint32_t CLASS_NCALP = 0x200;      // "[:ncalp:]": Serbian, Macedonian, Belarusian letters
inline constexpr uint32_t CLASS_STOP = 0x400;       // "[:stop:]": NUL, LF, CR, Ctrl-Z
inline constexpr uint32_t CLASS_CNTRL = 0x800;      // "[:cntrl:]": 0x00-0x1F, 0x7F
inline constexpr uint32_t CLASS_LOWER = 0x1000;     // "[:lower:]": Latin and Cyrillic lower case
inline constexpr uint32_t CLASS_UPPER = 0x2000;     // "[:upper:]": Latin and Cyrillic upper case
inline constexpr uint32_t CLASS_RUS = 0x4000;       // "[:rus:]": the Russian alphabet, both cases
inline constexpr uint32_t CLASS_UKR = 0x8000;       // "[:ukr:]": the Ukrainian alphabet and apostrophe
inline constexpr uint32_t CLASS_OCT = 0x10000;      // "[:oct:]": 0-7
inline constexpr uint32_t CLASS_BIN = 0x20000;      // "[:bin:]": 0 and 1
inline constexpr uint32_t CLASS_GRAPH = 0x40000;    // "[:graph:]": 0x21-0x7E
inline constexpr uint32_t CLASS_PRINT = 0x80000;    // "[:print:]": 0x20-0x7E
inline constexpr uint32_t CLASS_EOT = 0x100000;     // "[:eot:]": NUL and Ctrl-Z end a text
inline constexpr uint32_t CLASS_WORD = 0x200000;    // "[:word:]": 0-9 A-Z _ a-z
inline constexpr uint32_t CLASS_EOL = 0x400000;     // "[:eol:]": LF, CR
inline constexpr uint32_t CLASS_VOWEL = 0x1000000;  // "[:vowel:]": Cyrillic vowels
inline constexpr uint32_t CLASS_CONSN = 0x2000000;  // "[:consn:]": Cyrillic consonants
inline constexpr uint32_t CLASS_BRL = 0x4000000;    // "[:brL:]": ( [ {
inline constexpr uint32_t CLASS_BRR = 0x8000000;    // "[:brR:]": ) ] }

// Named combinations: a byte passes a combination when it has any of its classes.
inline constexpr uint32_t CLASS_BRLR = CLASS_BRL | CLASS_BRR;                 // "[:brLR:]"
inline constexpr uint32_t CLASS_ALNUM = CLASS_ALPHA | CLASS_DEC;              // "[:alnum:]"
inline constexpr uint32_t CLASS_SYMBOL = CLASS_PUNCT | CLASS_OP;              // "[:symbol:]"
inline constexpr uint32_t CLASS_DELIM = CLASS_PUNCT | CLASS_OP | CLASS_STOP;  // "[:delim:]"
inline constexpr uint32_t CLASS_SPST = CLASS_BLANK | CLASS_STOP;              // "[:spst:]"

// clang-format on

// True when the byte passes the class mask: it has one of the mask's classes,
// or, when the mask has CLASS_INVERT set, it has none of them.
inline bool PassesClassMask(unsigned char ch, uint32_t mask) {
  bool hasClass = (CharClassTable[ch] & mask) != 0;
  return hasClass != ((mask & CLASS_INVERT) != 0);
}

#endif  // TARN_TEXT_CHARCLASS_H
