// The listing's scan without the catalogue's sorting: ListLibraryFilesTo on a
// category, written as TSV rows in walk order. It stands in for
// `tarnlib --list` in the benchmark scripts where that is not built, and
// shows what the walk alone costs.
//
// Usage: scan_walk_tool [--category C] [--readers N] [--plain | --batched]
//                       [--count] DIR
//   C is <all>, <root>, crt, api, mfc or lib (default crt); N the reading
//   threads (default: chosen by the processors available); --plain reads
//   file by file, --batched in io_uring batches (default: each thread
//   measures both on its first batches); --count prints only the number of
//   files and of files with a version.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/Category.h"
#include "catalogue/FileRowText.h"
#include "catalogue/ListingWriter.h"
#include "catalogue/Selection.h"
#include "tests/support/GatherListing.h"
#include "walk/FileListing.h"

namespace {

void WriteRows(const FileListing& listing) {
  ListingWriter writer(ListingFormat::TSV);
  std::string out;
  writer.AppendHeader(out);
  for (const ListedFile& file : listing.files) {
    const std::string writed = FormatWriteDate(file.lastWriteTime);
    const std::string size =
        file.statKnown ? FormatFileSize(file.size) : std::string();
    writer.AppendRow(out, {file.entryPath, file.name, file.version, writed,
                           size});
    if (out.size() > (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::string category = "crt";
  ListingTuning tuning;
  bool countOnly = false;
  int at = 1;
  for (; at + 1 < argc; ++at) {
    if (std::strcmp(argv[at], "--category") == 0) {
      category = argv[++at];
    } else if (std::strcmp(argv[at], "--readers") == 0) {
      tuning.readers = std::atoi(argv[++at]);
    } else if (std::strcmp(argv[at], "--plain") == 0) {
      tuning.reading = FileReading::kPlain;
    } else if (std::strcmp(argv[at], "--batched") == 0) {
      tuning.reading = FileReading::kBatched;
    } else if (std::strcmp(argv[at], "--count") == 0) {
      countOnly = true;
    } else {
      break;
    }
  }
  const int index = FindCategory(category);
  if (at + 1 != argc || index < 0) {
    std::fprintf(
        stderr,
        "usage: %s [--category C] [--readers N] [--plain | --batched] "
        "[--count] DIR\n",
        argv[0]);
    return 2;
  }
  // Every entry of the category: no master header needs reading for that.
  Selection selection;
  selection.Open(argv[at], index);
  FileListing listing =
      GatherLibraryFiles(argv[at], selection.Listing(), nullptr, tuning);
  for (const ReadProblem& problem : listing.problems) {
    std::fprintf(stderr, "scan_walk_tool: cannot read %s: %s\n",
                 problem.path.c_str(), std::strerror(problem.error));
  }
  if (countOnly) {
    long versions = 0;
    for (const ListedFile& file : listing.files)
      versions += file.version.empty() ? 0 : 1;
    std::printf("%zu files, %ld with a version key\n", listing.files.size(),
                versions);
  } else {
    WriteRows(listing);
  }
  return 0;
}
