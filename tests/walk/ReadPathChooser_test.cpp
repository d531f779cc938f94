// The choice between plain and batched reads: fixed when asked for, else
// measured on the first batches by the processor time they cost.
#include "walk/ReadPathChooser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A processor clock that advances by what the batch just begun costs: the
// cost of a batch is charged when the next one begins.
uint64_t g_now = 0;
uint64_t Clock() { return g_now; }

// Runs `batches` batches of 32 files, charging each `plainCost` or
// `ringCost` per file as it was read; returns the ways taken.
std::vector<bool> Simulate(ReadPathChooser& chooser, int batches,
                      uint64_t plainCost, uint64_t ringCost) {
  std::vector<bool> ways;
  g_now = 0;
  for (int i = 0; i < batches; ++i) {
    bool ring = chooser.UseRing(32);
    ways.push_back(ring);
    g_now += 32 * (ring ? ringCost : plainCost);
  }
  return ways;
}

TEST(ReadPathChooser, FixedWaysNeverMeasure) {
  ReadPathChooser plain(FileReading::kPlain, Clock);
  ReadPathChooser batched(FileReading::kBatched, Clock);
  for (int i = 0; i < 100; ++i) {
    EXPECT_FALSE(plain.UseRing(32));
    EXPECT_TRUE(batched.UseRing(32));
  }
}

// The ring's warm-up, then each way: a few unmeasured batches and a
// measured run; then the way with the lower cost per file for good.
TEST(ReadPathChooser, KeepsTheWayWithTheLowerCostPerFile) {
  using Chooser = ReadPathChooser;
  const std::vector<std::pair<size_t, bool>> trial = {
      {Chooser::WARM_UP_BATCHES, true},
      {Chooser::SETTLE_BATCHES + Chooser::TRIAL_BATCHES, false},
      {Chooser::SETTLE_BATCHES + Chooser::TRIAL_BATCHES, true}};
  size_t trialBatches = 0;
  for (const auto& [batches, ring] : trial) trialBatches += batches;
  struct Case {
    uint64_t plainCost, ringCost;
    bool ring;
  } cases[] = {{1000, 700, true}, {1000, 2500, false}, {900, 901, false}};
  for (const Case& test : cases) {
    ReadPathChooser chooser(FileReading::kMeasured, Clock);
    std::vector<bool> ways =
        Simulate(chooser, static_cast<int>(trialBatches) + 50, test.plainCost,
                 test.ringCost);
    size_t at = 0;
    for (const auto& [batches, ring] : trial) {
      for (size_t i = 0; i < batches; ++i) EXPECT_EQ(ways[at++], ring) << at;
    }
    for (; at < ways.size(); ++at) {
      EXPECT_EQ(ways[at], test.ring) << test.plainCost << " " << test.ringCost;
    }
  }
}

// The batches that hold a listing's first files are read plain, and the
// trial follows them as it would from the start; fixed ways ignore them.
TEST(ReadPathChooser, ASmallListingIsReadPlainBeforeTheTrial) {
  ReadPathChooser chooser(FileReading::kMeasured, Clock, 64);
  const std::vector<bool> ways = Simulate(chooser, 3, 1000, 700);
  EXPECT_EQ(ways, (std::vector<bool>{false, false, true}));
  ReadPathChooser batched(FileReading::kBatched, Clock, 64);
  EXPECT_TRUE(batched.UseRing(32));
}

}  // namespace
