// A whole scan as the window runs it, without the window: the walk of the
// include directory with every category and entry selected, and for every
// listed file its version read with GetFileVersion.
//
// Usage: scan_walk_tool INCLUDE_DIR
// Prints the number of files and of files with a version.
#include <cstdio>

#include "walk/ScanState.h"
#include "string/LibString.h"
#include "text/FileVersion.h"

namespace {
struct Versions {
  LibString version;
  LibString fileTitle;
  long found = 0;
};

int32_t ReadVersion(ScanState& state, const char*, int32_t, const FoundFile&,
                    void* user) {
  auto* versions = static_cast<Versions*>(user);
  if (GetFileVersion(state.m_strFilePath.GetText(), versions->version,
                     versions->fileTitle)) {
    ++versions->found;
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s INCLUDE_DIR\n", argv[0]);
    return 2;
  }
  ScanState state;
  state.SetIncludeDir(argv[1]);
  Versions versions;
  int rows = state.ScanSelection(CATEGORY_ALL, "<all>", ENTRY_ALL, "<all>",
                                 ReadVersion, &versions);
  std::printf("%d files, %ld with a version key\n", rows, versions.found);
  return 0;
}
