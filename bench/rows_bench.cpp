// The catalogue's cost per listed file beyond the walk: a walk's files
// becoming rows (date and size texts included), the flags and the sort that
// end every scan, and the TSV listing of all rows in one buffer. The files
// are shaped like a generated library's: folders of twenty files, a few
// write seconds shared by all, a version in one file of three.
#include <benchmark/benchmark.h>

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
// the command line do it.
std::string ListFiles(FileListing&& files) {
  Catalogue catalogue;
  catalogue.TakeListing(ListingOfFiles(std::move(files)));
  ListingWriter writer(ListingFormat::TSV);
  std::string out;
  writer.AppendHeader(out);
  for (int row = 0; row < catalogue.RowCount(); ++row) {
    writer.AppendRow(out, ListingRowOf(catalogue.Rows(), row));
  }
  writer.AppendFooter(out);
  return out;
}

void BM_RowsBeyondTheWalk(benchmark::State& state) {
  const FileListing files = MakeFiles(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    FileListing copy = files;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ListFiles(std::move(copy)));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RowsBeyondTheWalk)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
