// The tarnlib program's entry point on Windows. The arguments arrive as
// UTF-16 (wmain, split by the C runtime's usual rules) and are handed on as
// UTF-8, the library's form of file names on Windows, so that a Cyrillic or
// any other non-ASCII folder name reaches the command line intact (an
// unpaired surrogate becomes U+FFFD). Standard output and error are put in
// binary mode: rows and messages end in LF exactly as on Linux, and CSV's
// CRLF, written by its formatter, is not doubled into CR CR LF.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "platform/WideText.h"

namespace {

void UseBinaryMode(FILE* stream) {
  const int fd = _fileno(stream);
  if (fd >= 0 && _get_osfhandle(fd) != -1) _setmode(fd, _O_BINARY);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  UseBinaryMode(stdout);
  UseBinaryMode(stderr);
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(Utf8FromWide(argv[i]));
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return RunCommandLine(argc, pointers.data());
}
