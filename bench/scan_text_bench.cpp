// ScanText against sscanf on the same text and an equivalent format: three
// decimal integers, one hexadecimal integer, a 100-character string, a
// bracket expression and a float. Each pair reads the same characters into
// the same kind of destination.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "tests/support/ScanOf.h"

namespace {

const std::string kWord100(100, 'w');  // no spaces: sscanf's %s stops there
const std::string kLetters = std::string(40, 'q') + "123";

void BM_ThreeInts_ScanText(benchmark::State& state) {
  int a, b, c;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ScanOf("123 -4567 890123", "%d %d %d", &a, &b, &c));
  }
}
void BM_ThreeInts_Sscanf(benchmark::State& state) {
  int a, b, c;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        sscanf("123 -4567 890123", "%d %d %d", &a, &b, &c));
  }
}

void BM_Hex_ScanText(benchmark::State& state) {
  int value;
  for (auto _ : state) benchmark::DoNotOptimize(ScanOf("7fA3c9", "%x", &value));
}
void BM_Hex_Sscanf(benchmark::State& state) {
  int value;
  for (auto _ : state) benchmark::DoNotOptimize(sscanf("7fA3c9", "%x", &value));
}

void BM_String100_ScanText(benchmark::State& state) {
  char field[128];
  for (auto _ : state) {
    benchmark::DoNotOptimize(ScanOf(kWord100.c_str(), "%s", field));
  }
}
void BM_String100_Sscanf(benchmark::State& state) {
  char field[128];
  for (auto _ : state) {
    benchmark::DoNotOptimize(sscanf(kWord100.c_str(), "%s", field));
  }
}

void BM_Bracket_ScanText(benchmark::State& state) {
  char field[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(ScanOf(kLetters.c_str(), "%[a-z]", field));
  }
}
void BM_Bracket_Sscanf(benchmark::State& state) {
  char field[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(sscanf(kLetters.c_str(), "%[a-z]", field));
  }
}

// %F is this scanner's 4-byte float, as %f is sscanf's.
void BM_Float_ScanText(benchmark::State& state) {
  float value;
  for (auto _ : state)
    benchmark::DoNotOptimize(ScanOf("-3.14159e2", "%F", &value));
}
void BM_Float_Sscanf(benchmark::State& state) {
  float value;
  for (auto _ : state)
    benchmark::DoNotOptimize(sscanf("-3.14159e2", "%f", &value));
}

}  // namespace

BENCHMARK(BM_ThreeInts_ScanText);
BENCHMARK(BM_ThreeInts_Sscanf);
BENCHMARK(BM_Hex_ScanText);
BENCHMARK(BM_Hex_Sscanf);
BENCHMARK(BM_String100_ScanText);
BENCHMARK(BM_String100_Sscanf);
BENCHMARK(BM_Bracket_ScanText);
BENCHMARK(BM_Bracket_Sscanf);
BENCHMARK(BM_Float_ScanText);
BENCHMARK(BM_Float_Sscanf);

BENCHMARK_MAIN();
