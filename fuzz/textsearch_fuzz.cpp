// Fuzz target of the text search behind FindText, CountText and Replace.
//
// Input: one byte giving the needle's length (0-32), the needle, then the
// text. The needle's NULs become 0x01 (a needle never holds one). The text
// sits in a block of exactly its length, so that a read past it is caught.
// The first occurrence and all of them, with limits, must be what a plain
// search of the text up to its first NUL finds; Replace must give what
// splicing at those places gives, and CountText must count them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "string/LibString.h"
#include "string/TextSearch.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The occurrences a plain search finds before the first NUL, in order and
// without overlap.
std::vector<size_t> Occurrences(std::string_view text, std::string_view needle) {
  std::vector<size_t> found;
  const std::string_view searched = text.substr(0, text.find('\0'));
  for (size_t at = searched.find(needle); at != std::string_view::npos;
       at = searched.find(needle, at + needle.size())) {
    found.push_back(at);
  }
  return found;
}

void CheckSearch(const char* text, size_t length, const std::string& needle) {
  const std::string_view view(text, length);
  const std::vector<size_t> expected = Occurrences(view, needle);
  const char* first = FindInText(text, length, needle.data(), needle.size());
  Check(expected.empty() ? first == nullptr
                         : first == text + expected.front());
  constexpr int kCapacity = 8;
  for (const int limit : {-1, 1, 3}) {
    const char* at[kCapacity] = {};
    const int count = FindAllInText(text, length, needle.data(), needle.size(),
                                    limit, at, kCapacity);
    const int wanted =
        limit < 0 ? static_cast<int>(expected.size())
                  : std::min(limit, static_cast<int>(expected.size()));
    Check(count == wanted);
    for (int i = 0; i < std::min(count, kCapacity); ++i)
      Check(at[i] == text + expected[static_cast<size_t>(i)]);
  }
}

// Replace on a LibString of the text up to its first NUL (what a C text
// holds), against splicing at the plain search's places.
void CheckReplace(const char* text, size_t length, const std::string& needle) {
  const std::string_view view(text, length);
  const std::string held(view.substr(0, view.find('\0')));
  const std::string replacement = "<" + std::string(needle.size() % 5, '#');
  std::string expected;
  size_t from = 0;
  const std::vector<size_t> places = Occurrences(held, needle);
  for (const size_t at : places) {
    expected.append(held, from, at - from).append(replacement);
    from = at + needle.size();
  }
  expected.append(held, from);
  LibString target(held.c_str());
  Check(target.CountText(needle.c_str()) == static_cast<int>(places.size()));
  Check(target.Replace(needle.c_str(), replacement.c_str()) ==
        static_cast<int>(places.size()));
  Check(std::string_view(target.GetText(),
                         static_cast<size_t>(target.GetLength())) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t needleLength = std::min<size_t>(data[0] % 33, size - 1);
  std::string needle(reinterpret_cast<const char*>(data + 1), needleLength);
  if (needle.empty()) return 0;
  std::replace(needle.begin(), needle.end(), '\0', '\x01');
  const size_t length = size - 1 - needleLength;
  auto text = std::make_unique<char[]>(length);
  std::copy(data + 1 + needleLength, data + size, text.get());
  CheckSearch(text.get(), length, needle);
  CheckReplace(text.get(), length, needle);
  return 0;
}
