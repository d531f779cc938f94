// The catalogue's cost per listed file beyond the walk: a walk's files
// becoming rows (date and size texts included), the flags and the sort that
// end every scan, and the TSV listing of all rows. The files
// are shaped like a generated library's: folders of twenty files, a few
// write seconds shared by all, a version in one file of three.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/ListingWriter.h"
#include "platform/FolderEnum.h"

namespace {

FileListing MakeFiles(int count) {
  std::mt19937 random(3);
  FileListing listing;
  std::vector<ListedFile>& files = listing.files;
  files.resize(count);
  for (int i = 0; i < count; ++i) {
    ListedFile& file = files[i];
    file.entryPath = "Module" + std::to_string(i / 400) + "\\Folder" +
                     std::to_string(i / 20);
    file.name = "File" + std::to_string(random() % 100000) +
                (random() % 2 ? ".h" : ".cpp");
    if (i % 3 == 0) file.version = std::to_string(random() % 10) + ".2";
    file.lastWriteTime = FileTimeFromUnixTime(1797334675 + random() % 5, 0);
    file.size = random() % 8000;
  }
  return listing;
}

// Everything a listing does with the walk's files, as ListInWalkOrder and
// the command line do it: rows made one file at a time as the walk hands
// them over (no count known in advance), flagged and sorted, then written
// row by row through a fixed buffer, as standard output is.
size_t ListFiles(const FileListing& files) {
  CatalogueListing scan;
  WriteDateTexts dates;
  for (const ListedFile& file : files.files) {
    AddListedFile(scan.rows, file, dates);
  }
  Catalogue catalogue;
  catalogue.TakeListing(std::move(scan));
  ListingWriter writer(ListingFormat::TSV);
  constexpr size_t kOutputBuffer = 64 * 1024;
  static char output[kOutputBuffer];
  size_t used = 0;
  size_t written = 0;
  std::string text;
  writer.AppendHeader(text);
  for (int row = 0; row < catalogue.RowCount(); ++row) {
    writer.AppendRow(text, ListingRowOf(catalogue.Rows(), row));
    if (used + text.size() > kOutputBuffer) {
      benchmark::DoNotOptimize(output);
      written += used;
      used = 0;
    }
    std::memcpy(output + used, text.data(), text.size());
    used += text.size();
    text.clear();
  }
  writer.AppendFooter(text);
  return written + used + text.size();
}

void BM_RowsBeyondTheWalk(benchmark::State& state) {
  const FileListing files = MakeFiles(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ListFiles(files));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RowsBeyondTheWalk)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
