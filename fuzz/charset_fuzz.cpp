// Fuzz target of bracket expressions: BracketExprLength and CharBitSet::Parse.
//
// Input: the expression text (up to the first NUL). The measure must end on
// a ']' inside the text, Parse must give the text's length, and for a body
// that does not start with '^', "[^body]" must be the complement of
// "[body]".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scanf/CharBitSet.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string text = input.substr(0, input.find('\0'));

  const int length = BracketExprLength(text.c_str());
  Check(length >= 0 && static_cast<size_t>(length) <= text.size());
  if (length > 0) {
    Check(text[0] == '[' && text[static_cast<size_t>(length) - 1] == ']');
    CharBitSet measured;
    const std::string expression = text.substr(0, static_cast<size_t>(length));
    Check(measured.Parse(expression.c_str()) == length);
  }

  CharBitSet set;
  Check(set.Parse(text.c_str()) == static_cast<int>(text.size()));

  if (!text.empty() && text[0] != '^') {
    CharBitSet plain, negated;
    plain.Parse(("[" + text + "]").c_str());
    negated.Parse(("[^" + text + "]").c_str());
    plain.Invert();
    Check(plain == negated);
  }
  return 0;
}
