// A small include tree for the command-line tests, without any toolkit:
// crt with a top-level file and the entries alpha, beta (with beta\deep),
// api with Net and zeta, mfc with Grid, lib, _private and root files. Sizes
// and dates differ so that a listing shows which file each row is.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

#include "tests/support/TempTree.h"

class ListingTree {
 public:
  ListingTree() {
    Add("StdTarn.h",
        "#include \"crt\\alpha\\a.h\"\r\n"
        "#include \"crt\\beta\\Beta.h\"\r\n"
        "#include <crt/alpha/B.cpp>\r\n"  // alpha again, after beta
        "#include \"crt\\CrtTop.h\"\r\n"  // a file, not an entry
        "#include \"api\\zeta\\z.h\"\r\n"
        "#include \"api\\Net\\n.h\"\r\n");
    Add("MfcTarn.h", "#include \"mfc\\Grid\\g.h\"\n");
    Add("crt/CrtTop.h", Sized("// top\n", 9), 2021, 5, 1);
    Add("crt/alpha/a.h", Sized("#define VERSION_A \"1.02\"\n", 100), 2020, 1,
        2);
    Add("crt/alpha/B.cpp", Sized("// source\n", 80), 2020, 2, 1);
    Add("crt/beta/Beta.h", Sized("#define VERSION_BETA\r\n  \"2.5\"\n", 1000),
        2019, 12, 31);
    Add("crt/beta/deep/d.h", Sized("// deep\n", 20), 2022, 7, 15);
    Add("crt/readme.txt", "not listed\n");
    Add("api/Net/n.h", "// net\n");
    Add("api/Net/n.cpp", "// net\n");
    Add("api/zeta/z.h", "// zeta\n");
    Add("mfc/Grid/g.h", "// grid\n");
    Add("lib/t.lib", std::string("\0\x01lib", 5));
    Add("_private/p.h", "// private\n");
    Add("root.h", "// root\n");
  }

  // The tree's root, or `relative` below it, as an operating-system path.
  std::string Path(const std::string& relative = "") const {
    return m_tree.Path(relative);
  }

  // Writes `content` to `relative` (folders made as needed), last written at
  // noon local time of the given day when a year is given.
  void Add(const std::string& relative, const std::string& content,
           int year = 0, int month = 1, int day = 1) {
    m_tree.AddFile(relative, content);
    if (!year) return;
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const timespec times[2] = {{std::mktime(&noon), 0},
                               {std::mktime(&noon), 0}};
    utimensat(AT_FDCWD, Path(relative).c_str(), times, 0);
  }

 private:
  // `text` padded with spaces to exactly `size` bytes.
  static std::string Sized(const char* text, size_t size) {
    std::string bytes(text);
    bytes.resize(size, ' ');
    return bytes;
  }

  TempTree m_tree;
};
