// The small include tree that the window's and the catalogue's tests share,
// as plain data: crt with a top-level file and the entries alpha, beta (with
// beta\deep), api with Net and zeta, mfc with Grid, lib, _private and root
// files. File sizes and dates differ so that every sort kind shows its order.
#pragma once

#include <string>
#include <vector>

struct LibraryFile {
  const char* path;     // below the tree's root, "/" separators
  std::string content;  // the whole file
  int year = 0;         // last written at noon local time of this day; 0: now
  int month = 1;
  int day = 1;
};

// `text` padded with spaces to exactly `size` bytes (cut when longer).
inline std::string SizedText(const char* text, size_t size) {
  std::string bytes(text);
  bytes.resize(size, ' ');
  return bytes;
}

inline std::vector<LibraryFile> LibraryLayout() {
  return {
      {"StdTarn.h",
       "#include \"crt\\alpha\\a.h\"\r\n"
       "#include \"crt\\beta\\Beta.h\"\r\n"
       "#include <crt/alpha/B.cpp>\r\n"  // alpha again, after beta
       "#include \"crt\\CrtTop.h\"\r\n"  // a file, not an entry
       "#include \"api\\zeta\\z.h\"\r\n"
       "#include \"api\\Net\\n.h\"\r\n"},
      {"MfcTarn.h", "#include \"mfc\\Grid\\g.h\"\n"},
      {"crt/CrtTop.h", SizedText("// top\n", 9), 2021, 5, 1},
      {"crt/alpha/a.h", SizedText("#define VERSION_A \"1.02\"\n", 100), 2020, 1,
       2},
      {"crt/alpha/B.cpp", SizedText("// source\n", 80), 2020, 2, 1},
      {"crt/beta/Beta.h",
       SizedText("#define VERSION_BETA\r\n  \"2.5\"\n", 1000), 2019, 12, 31},
      {"crt/beta/deep/d.h", SizedText("// deep\n", 20), 2022, 7, 15},
      {"crt/readme.txt", "not listed\n"},
      {"api/Net/n.h", "// net\n"},
      {"api/Net/n.cpp", "// net\n"},
      {"api/zeta/z.h", "// zeta\n"},
      {"mfc/Grid/g.h", "// grid\n"},
      {"lib/t.lib", std::string("\0\x01lib", 5)},
      {"_private/p.h", "// private\n"},
      {"root.h", "// root\n"},
  };
}
