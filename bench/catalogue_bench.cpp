// The catalogue's own costs apart from the walk: filling the entry selector
// from a master header naming many entries, the keyed column sorts, and the
// TSV writer. Per-item times should stay flat as the counts grow.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "catalogue/Catalogue.h"
#include "catalogue/EntryList.h"
#include "catalogue/ListingWriter.h"

namespace {

// A folder whose StdTarn.h names `count` crt entries in random order.
class HeaderFolder {
 public:
  // The generator's fixed seed gives the same header text for a given count on every run, so
  // timings can be compared between runs.
  explicit HeaderFolder(int count) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarn_entries_XXXXXX")
            .string();
    // mkdtemp writes the final name over the X characters in the string itself, so the pattern
    // must be a modifiable buffer.
    if (mkdtemp(pattern.data())) m_path = pattern;
    // The stream is local, so it is flushed and closed when the constructor ends, before a
    // benchmark reads the header.
    std::ofstream out(m_path + "/StdTarn.h");
    std::mt19937 random(1);
    for (int i = 0; i < count; ++i) {
      // The index after the underscore keeps the names distinct even when the generator repeats a
      // number, so the header names exactly `count` entries.
      out << "#include \"crt\\Entry" << random() << '_' << i << "\\x.h\"\n";
    }
  }
  ~HeaderFolder() { std::filesystem::remove_all(m_path); }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

// `count` rows shaped like a library's: entries shared by many files.
ReportRows MakeRows(int count) {
  ReportRows rows;
  for (int column = 0; column < FILE_COLUMN_COUNT; ++column) {
    rows.InsertColumn(column, {});
  }
  std::mt19937 random(2);
  for (int i = 0; i < count; ++i) {
    std::vector<std::string> cells(FILE_COLUMN_COUNT);
    // About ten rows share an entry: 2000 rows draw from 2000 / 10 + 1 = 201 names. The added 1
    // keeps the divisor above zero for counts under 10.
    cells[COLUMN_ENTRY] = "Entry" + std::to_string(random() % (count / 10 + 1));
    cells[COLUMN_FILE] = "File" + std::to_string(random()) + ".h";
    cells[COLUMN_WRITED] = std::to_string(1 + random() % 28) + ".0" +
                           std::to_string(1 + random() % 9) + ".2020";
    cells[COLUMN_SIZE] = std::to_string(random() % 100000);
    rows.AppendRow(std::move(cells));
  }
  return rows;
}

// The folder is made before the loop, so writing the header is not timed; reading it is part of
// every pass.
void BM_ListEntries(benchmark::State& state) {
  const HeaderFolder folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ListEntries(folder.Path(), CATEGORY_CRT));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListEntries)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The two sorts that end every scan (File, then Entry).
void BM_SortAfterScan(benchmark::State& state) {
  const ReportRows rows = MakeRows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    // The sorts reorder the rows in place, so each pass needs a fresh unsorted copy, made while
    // the clock is stopped. Without it, later passes would time rows that are already sorted.
    ReportRows copy = rows;
    SortState sort[SORT_STATE_COUNT] = {};
    for (int column = 0; column < FILE_COLUMN_COUNT; ++column) {
      sort[column].nKind = FILE_COLUMNS[column].kind;
    }
    state.ResumeTiming();
    SortRowsByColumn(copy, sort, FILE_COLUMN_COUNT, COLUMN_FILE);
    // Gets the rows as the File sort left them, so swapping the two calls would time different
    // input.
    SortRowsByColumn(copy, sort, FILE_COLUMN_COUNT, COLUMN_ENTRY);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortAfterScan)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_SortBySize(benchmark::State& state) {
  const ReportRows rows = MakeRows(static_cast<int>(state.range(0)));
  std::vector<std::string_view> cells;
  for (int row = 0; row < rows.GetRowCount(); ++row) {
    // The views own no text, so `rows` must outlive the loop and stay unchanged. Collecting them
    // here keeps the cell lookups out of the timing.
    cells.push_back(rows.GetCellText(row, COLUMN_SIZE));
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(SortOrder(cells, SORT_NUMBER, 1));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortBySize)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WriteTsv(benchmark::State& state) {
  const ReportRows rows = MakeRows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The string starts empty in each pass, so the time includes its growth as well as the header
    // and the conversion of each row.
    std::string out;
    ListingWriter writer(ListingFormat::TSV);
    writer.AppendHeader(out);
    for (int row = 0; row < rows.GetRowCount(); ++row) {
      writer.AppendRow(out, ListingRowOf(rows, row));
    }
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteTsv)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

// Stays outside the unnamed namespace because it defines main, which runs the benchmarks
// registered above during static initialisation.
BENCHMARK_MAIN();
