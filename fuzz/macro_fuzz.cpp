// Fuzz target for ExpandMacro: any text, with or without a resolver, must
// give the same length and flag in the measuring and the writing pass, and
// a written value that is exactly that long.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "text/MacroExpand.h"

namespace {

// A resolver whose behaviour the first input byte chooses: bit 0 turns it
// on, bit 1 makes it claim the name, bit 2 makes it write fewer characters
// than it announced, bits 3-7 give the announced length.
int FuzzCallback(const char*, char* output, int* resolved, void* userData) {
  uint8_t mode = *static_cast<const uint8_t*>(userData);
  int length = mode >> 3;
  if (output) {
    int written = (mode & 4) ? length / 2 : length;
    std::memset(output, 'v', static_cast<size_t>(written));
    output[written] = '\0';
  }
  if (resolved && (mode & 2)) *resolved = 1;
  return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t mode = data[0];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  MacroCallback callback = (mode & 1) ? FuzzCallback : nullptr;
  void* userData = &mode;

  int measuredFlag = -1;
  int length =
      ExpandMacro(text.c_str(), nullptr, &measuredFlag, callback, userData);
  std::vector<char> output(static_cast<size_t>(length) + 1, '\x55');
  int writtenFlag = -1;
  int written = ExpandMacro(text.c_str(), output.data(), &writtenFlag, callback,
                            userData);

  if (written != length || measuredFlag != writtenFlag) std::abort();
  if (writtenFlag != 0 && writtenFlag != 1) std::abort();
  if (std::strlen(output.data()) != static_cast<size_t>(length)) std::abort();
  return 0;
}
