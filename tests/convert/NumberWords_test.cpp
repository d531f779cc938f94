// Numbers in words: every language, the feminine thousands, the scale endings
// by last digit (11 to 19 counting as 0), and both ways of reading the words.
#include "convert/NumberWords.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/CodePage.h"
#include "string/LibString.h"

namespace {

// Spells 64-bit numbers in Russian, Ukrainian and English and compares them with fixed texts. The
// tables of value, language and expected words go through WordsUtf8, which uses mode 1, where the
// two 32-bit halves form one binary number. The last test calls FormatWords directly to set mode 0
// against mode 1.
struct WordsCase {
  uint64_t value;
  int language;
  const char* utf8;
};

// Splits the value into low and high halves: 7000000000 goes in as low 2705032704 and high 1. The
// returned copy must match the string before its code page 1251 bytes are converted for the
// comparison.
std::string WordsUtf8(uint64_t value, int language) {
  LibString text;
  const LibString copy =
      text.FormatWords(static_cast<uint32_t>(value),
                       static_cast<uint32_t>(value >> 32), language, 1);
  EXPECT_STREQ(copy, text);
  return Cp1251ToUtf8(text.GetText());
}

// The group's last two digits choose the scale ending: 21 ends in 1 and gives "одна тысяча", but
// 11 gives "одиннадцать тысяч". A group of zeros adds no words, so 1000005 goes from the million
// straight to "пять", and "ноль" appears only when the whole value is 0.
TEST(FormatWords, Russian) {
  const WordsCase cases[] = {
      {0, WORDS_RUSSIAN, "ноль"},
      {1, WORDS_RUSSIAN, "один"},
      {15, WORDS_RUSSIAN, "пятнадцать"},
      {101, WORDS_RUSSIAN, "сто один"},
      {110, WORDS_RUSSIAN, "сто десять"},
      {999, WORDS_RUSSIAN, "девятьсот девяносто девять"},
      {1000, WORDS_RUSSIAN, "одна тысяча"},
      {2000, WORDS_RUSSIAN, "две тысячи"},
      {4000, WORDS_RUSSIAN, "четыре тысячи"},
      {5000, WORDS_RUSSIAN, "пять тысяч"},
      {11000, WORDS_RUSSIAN, "одиннадцать тысяч"},
      {12000, WORDS_RUSSIAN, "двенадцать тысяч"},
      {21000, WORDS_RUSSIAN, "двадцать одна тысяча"},
      {1000005, WORDS_RUSSIAN, "один миллион пять"},
      {2000000, WORDS_RUSSIAN, "два миллиона"},
      {5000000, WORDS_RUSSIAN, "пять миллионов"},
      {14000000, WORDS_RUSSIAN, "четырнадцать миллионов"},
      {22000000, WORDS_RUSSIAN, "двадцать два миллиона"},
      {3000000000, WORDS_RUSSIAN, "три миллиарда"},
      {INT64_MAX, WORDS_RUSSIAN,
       "девять квинтиллионов двести двадцать три квадриллиона триста "
       "семьдесят два триллиона тридцать шесть миллиардов восемьсот "
       "пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот "
       "семь"},
  };
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(WordsUtf8(c.value, c.language), c.utf8);
  }
}

// Thousands are feminine here too, "одна" and "дві", while the larger scales take "один" and
// "два". The apostrophe in the expected words is the plain ASCII one.
TEST(FormatWords, Ukrainian) {
  const WordsCase cases[] = {
      {0, WORDS_UKRAINIAN, "нуль"},
      {1, WORDS_UKRAINIAN, "один"},
      {59, WORDS_UKRAINIAN, "п'ятдесят дев'ять"},
      {200, WORDS_UKRAINIAN, "двісті"},
      {1000, WORDS_UKRAINIAN, "одна тисяча"},
      {2000, WORDS_UKRAINIAN, "дві тисячі"},
      {5000, WORDS_UKRAINIAN, "п'ять тисяч"},
      {13000, WORDS_UKRAINIAN, "тринадцять тисяч"},
      {21000, WORDS_UKRAINIAN, "двадцять одна тисяча"},
      {1000000, WORDS_UKRAINIAN, "один мільйон"},
      // Millions and up take "и" after 2, 3 and 4.
      {2000000, WORDS_UKRAINIAN, "два мільйони"},
      {3000000000, WORDS_UKRAINIAN, "три мільярди"},
      {5000000, WORDS_UKRAINIAN, "п'ять мільйонів"},
      {12000000, WORDS_UKRAINIAN, "дванадцять мільйонів"},
      // 10^18 is spelled with "и" like every other scale word.
      {1000000000000000000, WORDS_UKRAINIAN, "один квінтильйон"},
      {2000000000000000000, WORDS_UKRAINIAN, "два квінтильйони"},
      {5000000000000000000, WORDS_UKRAINIAN, "п'ять квінтильйонів"},
  };
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(WordsUtf8(c.value, c.language), c.utf8);
  }
}

// Within a group, "and" joins the hundreds to a remainder that is not zero, so 100 has none and
// 105 has one; no "and" follows "million" in 1234567. Scale words take no plural ending, and 10^9
// is a "milliard".
TEST(FormatWords, English) {
  const WordsCase cases[] = {
      {0, WORDS_ENGLISH, "zero"},
      {1, WORDS_ENGLISH, "one"},
      {15, WORDS_ENGLISH, "fifteen"},
      {20, WORDS_ENGLISH, "twenty"},
      {100, WORDS_ENGLISH, "one hundred"},
      {105, WORDS_ENGLISH, "one hundred and five"},
      {110, WORDS_ENGLISH, "one hundred and ten"},
      {125, WORDS_ENGLISH, "one hundred and twenty-five"},
      {2000, WORDS_ENGLISH, "two thousand"},
      {21000, WORDS_ENGLISH, "twenty-one thousand"},
      {5000000, WORDS_ENGLISH, "five million"},
      {1234567, WORDS_ENGLISH,
       "one million two hundred and thirty-four thousand five hundred and "
       "sixty-seven"},
      {7000000000, WORDS_ENGLISH, "seven milliard"},
  };
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(WordsUtf8(c.value, c.language), c.utf8);
  }
}

TEST(FormatWords, ModeZeroCountsTheHighWordInMilliards) {
  LibString text;
  // High word 2 counts as 2 * 10^9, and the low word 5 is added: 2000000005.
  text.FormatWords(5, 2, WORDS_RUSSIAN, 0);
  EXPECT_EQ(Cp1251ToUtf8(text.GetText()), "два миллиарда пять");
  text.FormatWords(0, 1, WORDS_ENGLISH, 0);
  EXPECT_STREQ(text, "one milliard");
  // The same two words as in the call before, now read as one binary number: 4294967296.
  text.FormatWords(0, 1, WORDS_ENGLISH, 1);  // 2^32
  EXPECT_STREQ(text,
               "four milliard two hundred and ninety-four million nine "
               "hundred and sixty-seven thousand two hundred and ninety-six");
}

}  // namespace
