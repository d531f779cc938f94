// Whole numbers in Russian, Ukrainian and English words.
//
// Russian and Ukrainian follow their grammar: thousands are feminine ("одна
// тысяча", "две тысячи") and each scale word takes the plural ending chosen
// by the last digit of its group, 11 to 19 counting as 0. English writes
// "and" after "hundred" and names 10^9 "milliard". Texts are code page 1251.
#pragma once

#include <cstdint>
#include <string>

// Language codes of the number words.
enum NumberWordsLanguage {
  WORDS_RUSSIAN = 0,
  WORDS_UKRAINIAN = 1,
  WORDS_ENGLISH = 2,
};

// The value in words of `language`; "ноль", "нуль" or "zero" for 0, and the
// empty text for a language outside WORDS_RUSSIAN to WORDS_ENGLISH.
std::string NumberInWords(uint64_t value, int language);
