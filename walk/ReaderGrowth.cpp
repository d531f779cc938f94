// The measuring rule of ReaderGrowth.
#include "walk/ReaderGrowth.h"

#include <algorithm>

int ReaderGrowth::Readers(uint64_t now, uint64_t filesRead,
                          uint64_t readNanoseconds) {
  if (m_done) return m_readers;
  if (!m_started) {
    m_started = true;
    m_windowStart = now;
    m_filesAtStart = filesRead;
    m_nanosAtStart = readNanoseconds;
    return m_readers;
  }
  const uint64_t files = filesRead - m_filesAtStart;
  const uint64_t elapsed = now - m_windowStart;
  const uint64_t enough = std::max<uint64_t>(
      WINDOW_FILES, WINDOW_FILES_PER_READER * static_cast<uint64_t>(m_readers));
  if (elapsed < WINDOW_NANOSECONDS || files < enough) return m_readers;
  const uint64_t perFile = (readNanoseconds - m_nanosAtStart) / files;
  const double rate = static_cast<double>(files) * 1e9 / elapsed;
  m_windowStart = now;
  m_filesAtStart = filesRead;
  m_nanosAtStart = readNanoseconds;
  if (perFile < SLOW_FILE_NANOSECONDS) {
    // Fast: the readers work rather than wait. Measure again later; a file
    // system may turn slow (a share's folder deeper in the tree).
    m_lastRate = 0;
    return m_readers;
  }
  if (m_lastRate > 0 && rate < m_lastRate * 1.1) {
    // The last step did not pay, or this window was unlucky (a busy
    // machine): measured again, and a second miss in a row ends the
    // growth, the file system being as busy as it gets.
    if (++m_misses >= MISSES_TO_STOP) m_done = true;
    return m_readers;
  }
  m_misses = 0;
  m_lastRate = rate;
  m_readers = std::min(MOST_READERS, m_readers * STEP);
  if (m_readers == MOST_READERS) m_done = true;
  return m_readers;
}
