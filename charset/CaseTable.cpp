// The code-page-1251 case tables, built at compile time from the list of
// upper/lower letter pairs.
#include "charset/CaseTable.h"

#include <array>

namespace {

struct CasePair {
  unsigned char upper;
  unsigned char lower;
};

// Letters outside the two contiguous runs (A-Z/a-z and А-Я/а-я).
// clang-format off
constexpr CasePair kScatteredPairs[] = {
    {0x80, 0x90},  // Ђ ђ
    {0x81, 0x83},  // Ѓ ѓ
    {0x8A, 0x9A},  // Љ љ
    {0x8C, 0x9C},  // Њ њ
    {0x8D, 0x9D},  // Ќ ќ
    {0x8E, 0x9E},  // Ћ ћ
    {0x8F, 0x9F},  // Џ џ
    {0xA1, 0xA2},  // Ў ў
    {0xA3, 0xBC},  // Ј ј
    {0xA5, 0xB4},  // Ґ ґ
    {0xA8, 0xB8},  // Ё ё
    {0xAA, 0xBA},  // Є є
    {0xAF, 0xBF},  // Ї ї
    {0xB2, 0xB3},  // І і
    {0xBD, 0xBE},  // Ѕ ѕ
};
// clang-format on

struct CaseTables {
  std::array<unsigned char, 256> upper;
  std::array<unsigned char, 256> lower;
};

constexpr void AddPair(CaseTables& tables, int upper, int lower) {
  tables.upper[lower] = static_cast<unsigned char>(upper);
  tables.lower[upper] = static_cast<unsigned char>(lower);
}

constexpr CaseTables BuildCaseTables() {
  CaseTables tables{};
  for (int ch = 0; ch < 256; ++ch) {
    tables.upper[ch] = tables.lower[ch] = static_cast<unsigned char>(ch);
  }
  for (int i = 0; i < 26; ++i) AddPair(tables, 'A' + i, 'a' + i);
  for (int i = 0; i < 32; ++i) AddPair(tables, 0xC0 + i, 0xE0 + i);  // А-Я
  for (const CasePair& pair : kScatteredPairs) {
    AddPair(tables, pair.upper, pair.lower);
  }
  return tables;
}

constexpr CaseTables kCaseTables = BuildCaseTables();

}  // namespace

extern const std::array<unsigned char, 256> kUpperCase1251 = kCaseTables.upper;
extern const std::array<unsigned char, 256> kLowerCase1251 = kCaseTables.lower;
