// A program of its own that uses the installed tarncore: a number in words,
// a line scanned into fields, and a %macro% expanded by a resolver of ours.
#include <cstdio>
#include <cstring>
#include <string>

#include "convert/NumberWords.h"
#include "string/LibString.h"
#include "text/MacroExpand.h"

namespace {

// Knows one name, %project%; every other span is left to the library.
int ResolveProject(const char* text, char* output, int* resolved, void*) {
  static const char kValue[] = "TarnLib";
  if (std::strcmp(text, "%project%") != 0) return 0;
  if (output != nullptr) {
    std::memcpy(output, kValue, sizeof kValue);
    *resolved = 1;
  }
  return static_cast<int>(sizeof kValue - 1);
}

// The expansion of `text` by the two-pass convention: measure, then write.
std::string Expand(const char* text) {
  int resolved = 0;
  int length = ExpandMacro(text, nullptr, &resolved, ResolveProject, nullptr);
  std::string value(static_cast<size_t>(length) + 1, '\0');
  ExpandMacro(text, value.data(), &resolved, ResolveProject, nullptr);
  value.resize(static_cast<size_t>(length));
  return value;
}

}  // namespace

int main() {
  std::printf("%s\n", NumberInWords(1234, WORDS_ENGLISH).c_str());

  LibString line("width=640 height=480");
  int width = 0;
  int height = 0;
  int fields = line.Scan("width=%d height=%d", &width, &height);
  std::printf("%d fields: %d x %d\n", fields, width, height);

  LibString size;
  size.FormatSize(1536, 0, 0);
  std::printf("%s of %s\n", static_cast<const char*>(size),
              Expand("%project%").c_str());
  return 0;
}
