// Roman numerals from 1 to 5331. Up to 3999 they are the usual ones; past it
// the rule "no letter more than three times in a row" carries on with the
// smaller symbols (4000 is MMMCMC), and 5331 is the last number it can reach.
#include "string/LibString.h"

namespace {

struct RomanSymbol {
  const char* letters;
  int value;
};

// Largest first; the subtractive pairs sit at the odd positions.
constexpr RomanSymbol kRomanSymbols[] = {
    {"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100},
    {"XC", 90},  {"L", 50},   {"XL", 40}, {"X", 10},   {"IX", 9},
    {"V", 5},    {"IV", 4},   {"I", 1},
};
constexpr int kRomanSymbolCount = 13;
constexpr int kRomanMax = 5331;
// 5331 takes the longest numeral, 27 letters.
constexpr int kRomanMaxLetters = 32;

// M, C, X and I may stand up to three times in a row; the rest only once.
bool MayRepeat(int position) { return position % 4 == 0; }

}  // namespace

LibString LibString::FormatRoman(int n) {
  if (n < 1 || n > kRomanMax) return LibString();
  char* out = PrepareLength(kRomanMaxLetters);
  int written = 0;
  int start = 0;
  int previous = -1;
  int repeats = 0;
  // Every n up to kRomanMax ends before the symbols run out.
  while (n > 0 && start < kRomanSymbolCount) {
    int k = start;
    while (kRomanSymbols[k].value > n) ++k;
    if (k == previous) {
      if (!MayRepeat(k) || repeats >= 2) {
        // The symbol is used up: larger symbols never come back either.
        ++start;
        continue;
      }
      ++repeats;
    } else {
      repeats = 0;
    }
    for (const char* letter = kRomanSymbols[k].letters; *letter; ++letter) {
      out[written++] = *letter;
    }
    n -= kRomanSymbols[k].value;
    previous = k;
  }
  SetLength(written);
  return *this;
}
