// The first files of a listing plain, then the trial: the ring warmed up,
// a measured run of plain batches and one of ring batches, each after a
// few unmeasured batches of its own way; from then on the way with the
// lower processor time per file.
#include "walk/ReadPathChooser.h"

#include <iterator>

namespace {

struct TrialStep {
  size_t batches;
  bool ring;
  int measured;  // the way whose cost it measures (0 plain, 1 ring), or -1
};

constexpr TrialStep kTrial[] = {
    {ReadPathChooser::WARM_UP_BATCHES, true, -1},
    {ReadPathChooser::SETTLE_BATCHES, false, -1},
    {ReadPathChooser::TRIAL_BATCHES, false, 0},
    {ReadPathChooser::SETTLE_BATCHES, true, -1},
    {ReadPathChooser::TRIAL_BATCHES, true, 1},
};
constexpr size_t kTrialSteps = std::size(kTrial);

}  // namespace

ReadPathChooser::ReadPathChooser(FileReading reading, uint64_t (*cpuClock)(),
                                 size_t plainFilesFirst)
    : m_reading(reading),
      m_cpuClock(cpuClock),
      m_plainFilesFirst(plainFilesFirst) {}

bool ReadPathChooser::UseRing(size_t files) {
  if (m_reading != FileReading::kMeasured) {
    return m_reading == FileReading::kBatched;
  }
  if (m_step == kTrialSteps) return m_ring;
  if (m_smallFiles < m_plainFilesFirst) {
    m_smallFiles += files;
    return false;
  }
  if (m_step == 0 && m_batches == 0) m_stepStart = m_cpuClock();
  while (m_batches == kTrial[m_step].batches) {
    const uint64_t now = m_cpuClock();
    if (kTrial[m_step].measured >= 0) {
      m_cpu[kTrial[m_step].measured] = now - m_stepStart;
    }
    m_stepStart = now;
    m_batches = 0;
    if (++m_step == kTrialSteps) {
      // Per file: ring / ringFiles < plain / plainFiles, without dividing.
      m_ring = static_cast<double>(m_cpu[1]) * static_cast<double>(m_files[0]) <
               static_cast<double>(m_cpu[0]) * static_cast<double>(m_files[1]);
      return m_ring;
    }
  }
  ++m_batches;
  const TrialStep& step = kTrial[m_step];
  if (step.measured >= 0) m_files[step.measured] += files;
  return step.ring;
}
