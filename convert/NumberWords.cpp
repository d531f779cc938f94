// Numbers in words: one group of three digits at a time, largest first.
#include "convert/NumberWords.h"

#include <array>

#include "platform/CodePage.h"
#include "string/LibString.h"

namespace {

using WordRow = std::array<const char*, 10>;

// Entry 0 of the digit rows is empty, so a zero digit adds no word. The teens row is indexed by
// the units digit and starts at ten itself: 10 takes teens[0], 17 takes teens[7].
struct LanguageWords {
  const char* zero;
  WordRow units;
  const char* feminineOne;  // Cyrillic thousands are feminine
  const char* feminineTwo;
  WordRow teens;
  WordRow tens;
  WordRow hundreds;  // empty in English, which builds them from the units
  // Indexed by group number, with group 0 (the units) blank. Seven entries reach 10^18, enough for
  // any uint64_t. The Cyrillic thousand is kept as a stem that ScaleWord completes.
  std::array<const char*, 7> scales;
  // Scale endings by last digit 1, 2-4 and the rest; thousands, then larger.
  std::array<const char*, 3> thousandEndings;
  std::array<const char*, 3> largeEndings;
};

// clang-format off
constexpr LanguageWords kRussian = {
    "ноль"_cp1251,
    {"", "один"_cp1251, "два"_cp1251, "три"_cp1251, "четыре"_cp1251,
     "пять"_cp1251, "шесть"_cp1251, "семь"_cp1251, "восемь"_cp1251,
     "девять"_cp1251},
    "одна"_cp1251, "две"_cp1251,
    {"десять"_cp1251, "одиннадцать"_cp1251, "двенадцать"_cp1251,
     "тринадцать"_cp1251, "четырнадцать"_cp1251, "пятнадцать"_cp1251,
     "шестнадцать"_cp1251, "семнадцать"_cp1251, "восемнадцать"_cp1251,
     "девятнадцать"_cp1251},
    {"", "десять"_cp1251, "двадцать"_cp1251, "тридцать"_cp1251,
     "сорок"_cp1251, "пятьдесят"_cp1251, "шестьдесят"_cp1251,
     "семьдесят"_cp1251, "восемьдесят"_cp1251, "девяносто"_cp1251},
    {"", "сто"_cp1251, "двести"_cp1251, "триста"_cp1251, "четыреста"_cp1251,
     "пятьсот"_cp1251, "шестьсот"_cp1251, "семьсот"_cp1251,
     "восемьсот"_cp1251, "девятьсот"_cp1251},
    {"", "тысяч"_cp1251, "миллион"_cp1251, "миллиард"_cp1251,
     "триллион"_cp1251, "квадриллион"_cp1251, "квинтиллион"_cp1251},
    {"а"_cp1251, "и"_cp1251, ""},
    {"", "а"_cp1251, "ов"_cp1251},
};

// Millions and up take "и" after 2, 3 and 4: "два мільйони".
constexpr LanguageWords kUkrainian = {
    "нуль"_cp1251,
    {"", "один"_cp1251, "два"_cp1251, "три"_cp1251, "чотири"_cp1251,
     "п'ять"_cp1251, "шість"_cp1251, "сім"_cp1251, "вісім"_cp1251,
     "дев'ять"_cp1251},
    "одна"_cp1251, "дві"_cp1251,
    {"десять"_cp1251, "одинадцять"_cp1251, "дванадцять"_cp1251,
     "тринадцять"_cp1251, "чотирнадцять"_cp1251, "п'ятнадцять"_cp1251,
     "шістнадцять"_cp1251, "сімнадцять"_cp1251, "вісімнадцять"_cp1251,
     "дев'ятнадцять"_cp1251},
    {"", "десять"_cp1251, "двадцять"_cp1251, "тридцять"_cp1251,
     "сорок"_cp1251, "п'ятдесят"_cp1251, "шістдесят"_cp1251,
     "сімдесят"_cp1251, "вісімдесят"_cp1251, "дев'яносто"_cp1251},
    {"", "сто"_cp1251, "двісті"_cp1251, "триста"_cp1251, "чотириста"_cp1251,
     "п'ятсот"_cp1251, "шістсот"_cp1251, "сімсот"_cp1251, "вісімсот"_cp1251,
     "дев'ятсот"_cp1251},
    {"", "тисяч"_cp1251, "мільйон"_cp1251, "мільярд"_cp1251,
     "трильйон"_cp1251, "квадрильйон"_cp1251, "квінтильйон"_cp1251},
    {"а"_cp1251, "і"_cp1251, ""},
    {"", "и"_cp1251, "ів"_cp1251},
};

// The empty endings let ScaleWord serve English too: the scale word stays the same after any
// number.
constexpr LanguageWords kEnglish = {
    "zero",
    {"", "one", "two", "three", "four", "five", "six", "seven", "eight",
     "nine"},
    "one", "two",
    {"ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
     "seventeen", "eighteen", "nineteen"},
    {"", "ten", "twenty", "thirty", "forty", "fifty", "sixty", "seventy",
     "eighty", "ninety"},
    {"", "", "", "", "", "", "", "", "", ""},
    {"", "thousand", "million", "milliard", "trillion", "quadrillion",
     "quintillion"},
    {"", "", ""},
    {"", "", ""},
};
// clang-format on

constexpr const char* kSpaces = " ";

// `set` is a list of single bytes, not a substring. Text made up only of those bytes, or already
// empty, ends up empty.
void TrimSet(std::string& text, const char* set) {
  const size_t first = text.find_first_not_of(set);
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  // A byte outside the set is known to exist here, so the search from the back finds one; cutting
  // the tail first leaves `first` valid.
  text.erase(text.find_last_not_of(set) + 1);
  text.erase(0, first);
}

// Replaces each occurrence of `pattern` by `replacement`, left to right, in
// one pass: replaced text is not searched again.
void ReplaceOnce(std::string& text, const std::string& pattern,
                 const std::string& replacement) {
  // The pattern must not be empty: `from` would then stop advancing and the loop would never end.
  std::string out;
  size_t from = 0;
  for (size_t at; (at = text.find(pattern, from)) != std::string::npos;) {
    out.append(text, from, at - from).append(replacement);
    from = at + pattern.size();
  }
  text = out.append(text, from);
}

// "hundreds tens units" of a Russian or Ukrainian group; feminine in group 1.
std::string CyrillicGroup(const LanguageWords& words, int q, int group) {
  const int h = q / 100, t = q / 10 % 10, u = q % 10;
  const char* units = words.units[u];
  if (group == 1 && u == 1) units = words.feminineOne;
  if (group == 1 && u == 2) units = words.feminineTwo;
  // Has to follow the feminine choices, since a teen overrides them: 12 in group 1 is "двенадцать"
  // with no units word, while 22 is "двадцать две".
  if (t == 1) units = "";
  const char* tens = t == 1 ? words.teens[u] : words.tens[t];
  std::string text = std::string(words.hundreds[h]) + ' ' + tens + ' ' + units;
  // One pass is enough because at most two spaces can meet, when the tens are blank: 105 gives
  // "сто", two spaces, "пять".
  ReplaceOnce(text, "  ", " ");
  TrimSet(text, kSpaces);
  return text;
}

// "h hundred and tens-units", then the seams of empty parts removed.
std::string EnglishGroup(const LanguageWords& words, int q) {
  const int h = q / 100, t = q / 10 % 10, u = q % 10;
  const char* units = t == 1 ? "" : words.units[u];
  const char* tens = t == 1 ? words.teens[u] : words.tens[t];
  const char* hundred = h > 0 ? "hundred and" : "";
  // 342 comes out right at once as "three hundred and forty-two". 305 starts as "three hundred and
  // -five", and replacing " -" by a space mends it. 40 starts as "forty-" behind two spaces and
  // loses both ends to the trims.
  std::string text =
      std::string(words.units[h]) + ' ' + hundred + ' ' + tens + '-' + units;
  ReplaceOnce(text, " -", " ");
  TrimSet(text, kSpaces);
  TrimSet(text, "-");
  // A round hundred such as 300 is left with a dangling "and". The test runs on the group alone,
  // before the caller adds the scale word, because "thousand" ends in the same three letters. The
  // size check keeps the subtraction from wrapping on the empty text of a zero group.
  if (text.size() >= 3 && text.compare(text.size() - 3, 3, "and") == 0) {
    text.erase(text.size() - 3);
  }
  TrimSet(text, kSpaces);
  return text;
}

// The scale word of group `group` with the ending its last digit asks for.
std::string ScaleWord(const LanguageWords& words, int q, int group) {
  // 21 gives column 0 ("тысяча"), 3 gives column 1 ("тысячи"), and 12 counts as 0 and gives column
  // 2 ("тысяч").
  const int u = q / 10 % 10 == 1 ? 0 : q % 10;
  const int column = u == 1 ? 0 : (u >= 2 && u <= 4 ? 1 : 2);
  const auto& endings = group == 1 ? words.thousandEndings : words.largeEndings;
  return std::string(words.scales[group]) + endings[column];
}

}  // namespace

std::string NumberInWords(uint64_t value, int language) {
  // Indexed by the language code, so the order must match NumberWordsLanguage.
  static constexpr const LanguageWords* kLanguages[] = {&kRussian, &kUkrainian,
                                                        &kEnglish};
  if (language < WORDS_RUSSIAN || language > WORDS_ENGLISH) return {};
  const LanguageWords& words = *kLanguages[language];
  // Zero needs its own word, as a zero group yields no text below.
  if (value == 0) return words.zero;
  int group = 0;
  uint64_t divisor = 1;
  // Dividing instead of multiplying up to the value avoids overflow: the divisor stops at 10^18 at
  // the latest, where the quotient is at most 18.
  while (value / divisor > 999) {
    divisor *= 1000;
    ++group;
  }
  std::string text;
  for (; group >= 0; --group, divisor /= 1000) {
    // Stays within 0 to 999: the loop above ensures it for the first group, and the remainder for
    // each later one.
    const int q = static_cast<int>(value / divisor);
    value %= divisor;
    text += language == WORDS_ENGLISH ? EnglishGroup(words, q)
                                      : CyrillicGroup(words, q, group);
    // A zero group gets no scale word and no spaces, so 1000005 is "one million five". The space
    // left after a round number such as 2000 is trimmed at the end.
    if (group > 0 && q > 0) text += ' ' + ScaleWord(words, q, group) + ' ';
  }
  TrimSet(text, kSpaces);
  return text;
}

// With high 1 and low 5, mode 0 gives 1000000005 and any other mode 4294967301. Neither form can
// overflow 64 bits, and the value is unsigned, so no minus is ever written. An unknown language
// assigns the empty text.
LibString LibString::FormatWords(uint32_t low, uint32_t high, int language,
                                 int mode) {
  // Mode 0 counts the high word in milliards, any other mode in units of 2^32.
  const uint64_t value =
      mode == 0 ? high * 1000000000ULL + low : (uint64_t{high} << 32) | low;
  Assign(NumberInWords(value, language).c_str());
  return *this;
}
