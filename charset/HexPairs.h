// The two hexadecimal digits of every byte value, in a table a writer
// copies two bytes at a time from: one load and one store a byte.
#pragma once

#include <array>

using HexPairTable = std::array<char, 512>;

constexpr HexPairTable MakeHexPairs(const char* digits) {
  HexPairTable pairs{};
  for (int value = 0; value < 256; ++value) {
    pairs[2 * value] = digits[value >> 4];
    pairs[2 * value + 1] = digits[value & 15];
  }
  return pairs;
}

inline constexpr HexPairTable kUpperHexPairs = MakeHexPairs("0123456789ABCDEF");
inline constexpr HexPairTable kLowerHexPairs = MakeHexPairs("0123456789abcdef");
