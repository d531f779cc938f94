// Reading a fuzz input as a few small choices followed by the data itself,
// and the one way every target reports a broken property.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Stops the run with a short reason, so that libFuzzer keeps the input.
[[noreturn]] inline void FuzzFail(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

inline void FuzzCheck(bool condition, const char* what) {
  if (!condition) FuzzFail(what);
}

// Takes bytes from the front of the input; past the end every choice is 0
// and every text is empty, so any input is a complete case.
class FuzzBytes {
 public:
  FuzzBytes(const uint8_t* data, size_t size)
      : m_rest(reinterpret_cast<const char*>(data), size) {}

  uint8_t Byte() {
    if (m_rest.empty()) return 0;
    const uint8_t value = static_cast<uint8_t>(m_rest.front());
    m_rest.remove_prefix(1);
    return value;
  }
  uint16_t Word() {
    const uint16_t high = Byte();
    return static_cast<uint16_t>(high << 8 | Byte());
  }
  // The next `count` bytes (fewer at the end of the input).
  std::string_view Take(size_t count) {
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    return taken;
  }
  // A text whose length the next byte gives.
  std::string_view Counted() { return Take(Byte()); }
  std::string_view Rest() {
    return Take(m_rest.size());
  }
  bool Empty() const { return m_rest.empty(); }

 private:
  std::string_view m_rest;
};

// Piece sizes from 1 to `largest` drawn from a seed, mostly small, so that
// every boundary position is reached but large pieces occur too.
class PieceSizes {
 public:
  PieceSizes(uint32_t seed, size_t largest) : m_state(seed | 1), m_largest(largest) {}
  size_t Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    const size_t limit = (m_state & 3) == 0 ? m_largest : 16;
    return 1 + (m_state >> 4) % (limit < m_largest ? limit : m_largest);
  }

 private:
  uint32_t m_state;
  size_t m_largest;
};
