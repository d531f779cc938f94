// Fuzz target of the streaming version reader: for any file text, name and
// chunk size (1 byte to 64 KiB, with one short chunk anywhere), the version
// fed chunk by chunk must equal both a plain reading of the whole text and
// GetFileVersion on a real file holding that text.
//
// Input: a byte giving the name's length, the name, two bytes of chunk size,
// two bytes giving where the short chunk falls and one its size, then the
// file text.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "fuzz/FuzzBytes.h"
#include "string/LibString.h"
#include "text/FileVersion.h"
#include "text/Literal.h"

namespace {

std::string g_folder;

struct Outcome {
  bool found = false;
  std::string value;
  bool operator==(const Outcome&) const = default;
};

bool IsVersionSpace(unsigned char ch) {
  return ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r' ||
         ch == ' ' || ch == 0xA0;
}

// The rule on the whole text: the first occurrence of the key before the
// first NUL, blanks and line ends after it, then a double-quoted literal
// read with every literal option off.
Outcome ReferenceVersion(const std::string& text, const std::string& key) {
  const std::string searched = text.c_str();
  size_t at = searched.find(key);
  if (at == std::string::npos) return {};
  at += key.size();
  while (at < searched.size() && IsVersionSpace(searched[at])) ++at;
  if (at == searched.size() || searched[at] != '"') return {};
  const char* cursor = searched.c_str() + at;
  const int32_t length = ReadLiteral(&cursor, LITERAL_MEASURE, false, false,
                                     false, nullptr, nullptr, false);
  std::string value(static_cast<size_t>(length) + 1, '\0');
  ReadLiteral(&cursor, value.data(), false, false, false, nullptr, nullptr,
              false);
  value.resize(static_cast<size_t>(length));
  return {true, value};
}

// Chunks of `chunk` bytes, except one short chunk of `shortSize` bytes at
// `shortAt`, stopping as a reader does once the outcome is known.
Outcome Streamed(const std::string& text, const std::string& stem,
                 size_t chunk, size_t shortAt, size_t shortSize) {
  VersionScanner scanner;
  scanner.Start(stem);
  bool settled = false;
  for (size_t at = 0; at < text.size() && !settled;) {
    size_t take = chunk;
    if (at <= shortAt && shortAt < at + chunk) take = shortAt - at + shortSize;
    take = std::min(std::max<size_t>(take, 1), text.size() - at);
    settled = scanner.Feed(text.data() + at, take);
    at += take;
  }
  scanner.Finish();
  if (!scanner.Found()) {
    FuzzCheck(scanner.Value().empty(), "a version without a find");
  }
  return {scanner.Found(), scanner.Value()};
}

// A name usable as a file name whose stem is the name itself: no folder
// separators, no dot (the stem ends at the last dot), no NUL.
std::string FileStem(std::string_view raw) {
  std::string stem(raw);
  for (char& ch : stem) {
    if (ch == '/' || ch == '\\' || ch == '.' || ch == '\0') ch = '_';
  }
  return stem;
}

Outcome FromFile(const std::string& text, const std::string& stem) {
  const std::string path = g_folder + "/" + stem + ".h";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  FuzzCheck(fd >= 0, "cannot create the file");
  FuzzCheck(::write(fd, text.data(), text.size()) ==
                static_cast<ssize_t>(text.size()),
            "cannot write the file");
  ::close(fd);
  LibString version, title;
  const bool found = GetFileVersion(path.c_str(), version, title);
  ::unlink(path.c_str());
  return {found, std::string(version.GetText())};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") +
                        "/versionscan_fuzz.XXXXXX";
  if (!::mkdtemp(pattern.data())) FuzzFail("no scratch folder");
  g_folder = pattern;
  std::atexit([] { ::rmdir(g_folder.c_str()); });  // empty by then
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes input(data, size);
  const std::string stem = FileStem(input.Take(input.Byte() % 48));
  const size_t chunk = 1 + input.Word();  // 1 to 64 KiB
  const size_t shortAt = input.Word();
  const size_t shortSize = 1 + input.Byte() % 32;
  const std::string text(input.Rest());

  VersionScanner keyed;
  keyed.Start(stem);
  const Outcome expected = ReferenceVersion(text, keyed.Key());
  FuzzCheck(Streamed(text, stem, chunk, shortAt, shortSize) == expected,
            "chunked version differs from the whole text");
  FuzzCheck(Streamed(text, stem, VERSION_CHUNK_SIZE, 0, 1) == expected,
            "version after a one-byte first read differs");
  FuzzCheck(FromFile(text, stem) == expected,
            "GetFileVersion differs from the whole text");
  return 0;
}
