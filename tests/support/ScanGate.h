// A gate for the window tests' scans: the dialog model's listing function
// waits at the gate until the test opens it, so a test sees the window
// while a scan runs for as long as it needs, and its checks never depend on
// how fast the worker happens to be. A cancelled scan leaves the gate at
// once. Framework-free: it serves the Qt and the Win32 face's tests.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "catalogue/DialogModel.h"

class ScanGate {
 public:
  using Scan = DialogModel::ListingFunction;

  // Lets every waiting and later scan through, until Close.
  void Open() {
    {
      std::lock_guard lock(m_state->mutex);
      m_state->open = true;
    }
    m_state->changed.notify_all();
  }
  void Close() {
    std::lock_guard lock(m_state->mutex);
    m_state->open = false;
  }
  // Scans that have reached the gate so far.
  int Arrivals() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->arrivals;
  }

  // The listing function for DialogModel::SetListingFunction: it reports
  // `filesFound` as the scan's progress, waits for the gate (or a cancel),
  // then lists with `scan` (the catalogue's own by default). The gate's state
  // is shared, so the function may outlive this object.
  Scan Listing(uint64_t filesFound = 0, Scan scan = &ListInWalkOrder) const {
    return [state = m_state, filesFound, scan](const CatalogueQuery& query,
                                               ListingControl* control) {
      control->filesFound = filesFound;
      std::unique_lock lock(state->mutex);
      ++state->arrivals;
      while (!state->open && !control->cancel) {
        // A cancel sets a flag and wakes no one: look at it now and then.
        state->changed.wait_for(lock, std::chrono::milliseconds(2));
      }
      lock.unlock();
      return scan(query, control);
    };
  }

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int arrivals = 0;
  };
  std::shared_ptr<State> m_state = std::make_shared<State>();
};
