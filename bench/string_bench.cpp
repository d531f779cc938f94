// LibString against std::string on the operations the catalogue leans on:
// appending one character at a time, reassigning a short text, searching and
// slicing a large text. Each pair of benchmarks does the same work, so the
// ratio of their times is the cost of LibString's design (a fresh block for
// every assignment and slice, growth by doubling for appends).
#include <benchmark/benchmark.h>

#include <string>

#include "string/LibString.h"

namespace {

constexpr int kMegabyte = 1 << 20;

// A 1 MB text of lower-case letters with no long repeats; the needle of the
// searches occurs only at its very end.
const std::string& LargeText() {
  static const std::string text = [] {
    std::string built(kMegabyte, ' ');
    unsigned state = 12345;
    for (char& ch : built) {
      state = state * 1103515245 + 12345;
      ch = static_cast<char>('a' + (state >> 16) % 26);
    }
    built.replace(built.size() - 16, 16, "0123456789NEEDLE");
    return built;
  }();
  return text;
}

constexpr const char* kNeedle = "0123456789NEEDLE";
const std::string kShortText(100, 'q');

void BM_AppendChar_LibString(benchmark::State& state) {
  for (auto _ : state) {
    LibString s;
    for (int64_t i = 0; i < state.range(0); ++i) s += 'x';
    benchmark::DoNotOptimize(s.GetText());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AppendChar_StdString(benchmark::State& state) {
  for (auto _ : state) {
    std::string s;
    for (int64_t i = 0; i < state.range(0); ++i) s += 'x';
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Assign100_LibString(benchmark::State& state) {
  LibString s;
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) {
      s = kShortText.c_str();
      benchmark::DoNotOptimize(s.GetText());
    }
  }
}

void BM_Assign100_StdString(benchmark::State& state) {
  std::string s;
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) {
      s = kShortText.c_str();
      benchmark::DoNotOptimize(s.data());
    }
  }
}

void BM_FindText1MB_LibString(benchmark::State& state) {
  const LibString text(LargeText().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(text.FindText(kNeedle));
  state.SetBytesProcessed(state.iterations() * kMegabyte);
}

void BM_FindText1MB_StdString(benchmark::State& state) {
  const std::string& text = LargeText();
  for (auto _ : state) benchmark::DoNotOptimize(text.find(kNeedle));
  state.SetBytesProcessed(state.iterations() * kMegabyte);
}

// 100 characters from positions spread over the whole text.
void BM_Mid100_LibString(benchmark::State& state) {
  const LibString text(LargeText().c_str());
  int start = 0;
  for (auto _ : state) {
    LibString piece = text.Mid(start, 100);
    benchmark::DoNotOptimize(piece.GetText());
    start = (start + 4099) % (kMegabyte - 100);
  }
}

void BM_Slice100_LibString(benchmark::State& state) {
  const LibString text(LargeText().c_str());
  int start = 0;
  for (auto _ : state) {
    LibString piece = text.Slice(start, start + 99);
    benchmark::DoNotOptimize(piece.GetText());
    start = (start + 4099) % (kMegabyte - 100);
  }
}

void BM_Substr100_StdString(benchmark::State& state) {
  const std::string& text = LargeText();
  size_t start = 0;
  for (auto _ : state) {
    std::string piece = text.substr(start, 100);
    benchmark::DoNotOptimize(piece.data());
    start = (start + 4099) % (kMegabyte - 100);
  }
}

}  // namespace

BENCHMARK(BM_AppendChar_LibString)->RangeMultiplier(10)->Range(1000, 1000000);
BENCHMARK(BM_AppendChar_StdString)->RangeMultiplier(10)->Range(1000, 1000000);
BENCHMARK(BM_Assign100_LibString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Assign100_StdString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindText1MB_LibString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindText1MB_StdString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mid100_LibString);
BENCHMARK(BM_Slice100_LibString);
BENCHMARK(BM_Substr100_StdString);

BENCHMARK_MAIN();
