// A run of plain batches, a few ring batches to warm it up, a run of ring
// batches, then the way with the lower processor time per file.
#include "walk/ReadPathChooser.h"

ReadPathChooser::ReadPathChooser(FileReading reading, uint64_t (*cpuClock)())
    : m_reading(reading), m_cpuClock(cpuClock) {}

bool ReadPathChooser::UseRing(size_t files) {
  if (m_reading != FileReading::kMeasured) {
    return m_reading == FileReading::kBatched;
  }
  if (m_phase == Phase::kChosen) return m_ring;
  if (m_phase == Phase::kPlainTrial && m_batches == 0) {
    m_plainStart = m_cpuClock();
  }
  const size_t length =
      m_phase == Phase::kRingWarmUp ? WARM_UP_BATCHES : TRIAL_BATCHES;
  if (m_batches == length) {
    const uint64_t now = m_cpuClock();
    m_batches = 0;
    if (m_phase == Phase::kPlainTrial) {
      m_plainEnd = now;
      m_phase = Phase::kRingWarmUp;
    } else if (m_phase == Phase::kRingWarmUp) {
      m_phase = Phase::kRingTrial;
      m_ringStart = now;
    } else {
      // Per file: ring / ringFiles < plain / plainFiles, without dividing.
      m_ring = static_cast<double>(now - m_ringStart) *
                   static_cast<double>(m_files[0]) <
               static_cast<double>(m_plainEnd - m_plainStart) *
                   static_cast<double>(m_files[1]);
      m_phase = Phase::kChosen;
      return m_ring;
    }
  }
  ++m_batches;
  if (m_phase == Phase::kPlainTrial) {
    m_files[0] += files;
    return false;
  }
  if (m_phase == Phase::kRingTrial) m_files[1] += files;
  return true;
}
