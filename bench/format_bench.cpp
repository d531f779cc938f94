// LibString::Format against snprintf into a std::string given the same
// room, for a few typical formats. Each side allocates one fresh block per
// result: Format replaces the string's block every time, and the std::string
// is built anew.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "string/LibString.h"

namespace {

// The room Format gives a format: its area less the terminator.
template <typename... Args>
int RoomOf(const char* format, Args... args) {
  LibString s;
  s.Format(format, args...);
  return s.GetHeader()->nBufferLength - 1;
}

template <typename... Args>
void RunFormat(benchmark::State& state, const char* format, Args... args) {
  LibString s;  // Format puts every result on a fresh block anyway
  for (auto _ : state) {
    s.Format(format, args...);
    benchmark::DoNotOptimize(s.GetText());
  }
}

template <typename... Args>
void RunSnprintf(benchmark::State& state, int room, const char* format,
                 Args... args) {
  for (auto _ : state) {
    std::string s(room, '\0');
    const int n = std::snprintf(s.data(), s.size() + 1, format, args...);
    s.resize(n);
    benchmark::DoNotOptimize(s.data());
  }
}

constexpr const char* kLineFormat =
    "%s: %d items, %5.2f%% done, id=%08X, %c%c %-6s|%I64d|%u|%x";
constexpr const char* kLineFormatC =
    "%s: %d items, %5.2f%% done, id=%08X, %c%c %-6s|%lld|%u|%x";
#define LINE_ARGS \
  "scan", 1234, 56.789, 0xBEEFu, 'o', 'k', "done", 1234567890123LL, 42u, 255u

void BM_Format_Int(benchmark::State& state) { RunFormat(state, "%d", 123456); }
void BM_Snprintf_Int(benchmark::State& state) {
  RunSnprintf(state, RoomOf("%d", 123456), "%d", 123456);
}
void BM_Format_TextHex(benchmark::State& state) {
  RunFormat(state, "%s=%08X", "VERSION_TARN", 0xABCDu);
}
void BM_Snprintf_TextHex(benchmark::State& state) {
  RunSnprintf(state, RoomOf("%s=%08X", "VERSION_TARN", 0xABCDu), "%s=%08X",
              "VERSION_TARN", 0xABCDu);
}
void BM_Format_Real(benchmark::State& state) {
  RunFormat(state, "%.3f", 3.14159);
}
void BM_Snprintf_Real(benchmark::State& state) {
  RunSnprintf(state, RoomOf("%.3f", 3.14159), "%.3f", 3.14159);
}
void BM_Format_Line(benchmark::State& state) {
  RunFormat(state, kLineFormat, LINE_ARGS);
}
void BM_Snprintf_Line(benchmark::State& state) {
  RunSnprintf(state, RoomOf(kLineFormat, LINE_ARGS), kLineFormatC, LINE_ARGS);
}

BENCHMARK(BM_Format_Int);
BENCHMARK(BM_Snprintf_Int);
BENCHMARK(BM_Format_TextHex);
BENCHMARK(BM_Snprintf_TextHex);
BENCHMARK(BM_Format_Real);
BENCHMARK(BM_Snprintf_Real);
BENCHMARK(BM_Format_Line);
BENCHMARK(BM_Snprintf_Line);

}  // namespace

BENCHMARK_MAIN();
