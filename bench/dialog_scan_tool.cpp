// The window's scan on a slow file system, without a display: drives the
// dialog model both windows share (its events on this thread, which plays
// the UI thread; the scans on its worker) and prints
// - how often the files found so far moved during a whole scan, seen by a
//   poll every 5 ms and by the windows' own poll (PROGRESS_POLL_MS);
// - how long the scan took to stop after Cancel, after a new selection and
//   after the model was destroyed (the window closed), each made
//   STOP_AFTER ms into a scan, when many requests are in flight;
// - whether a row of the old selection showed under the new one.
//
// Usage: dialog_scan_tool INCLUDE_DIR [STOP_AFTER_MS (default 1000)]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/DialogModel.h"
#include "catalogue/DialogTexts.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start)
      .count();
}

// The UI thread's queue: the model's post function puts tasks here and
// Pump runs them on this thread.
class TaskQueue {
 public:
  void Post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
    m_ready.notify_one();
  }
  // Runs what has been posted, waiting up to `wait` for a first task.
  void Pump(std::chrono::milliseconds wait) {
    std::deque<std::function<void()>> tasks;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_ready.wait_for(lock, wait, [this] { return !m_tasks.empty(); });
      tasks.swap(m_tasks);
    }
    for (auto& task : tasks) task();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_ready;
  std::deque<std::function<void()>> m_tasks;
};

// When each scan (one call of the listing function) began and returned.
struct ScanTimes {
  std::mutex mutex;
  std::vector<Clock::time_point> began, returned;
  size_t Returned() {
    std::lock_guard<std::mutex> lock(mutex);
    return returned.size();
  }
};

struct Bench {
  TaskQueue queue;
  ScanTimes times;
  std::unique_ptr<DialogModel> model;
  std::string includeDir;

  void Make() {
    model = std::make_unique<DialogModel>(
        [this](std::function<void()> task) { queue.Post(std::move(task)); });
    model->SetListingFunction(
        [this](const CatalogueQuery& query, ListingControl* control) {
          {
            std::lock_guard<std::mutex> lock(times.mutex);
            times.began.push_back(Clock::now());
          }
          CatalogueListing listing = ListInWalkOrder(query, control);
          std::lock_guard<std::mutex> lock(times.mutex);
          times.returned.push_back(Clock::now());
          return listing;
        });
    model->Open(includeDir, 0, nullptr);  // "<all>"
    while (model->IsReadingEntries()) queue.Pump(std::chrono::milliseconds(5));
  }
  void RunUntilScanned() {
    while (model->IsScanning()) queue.Pump(std::chrono::milliseconds(5));
  }
  void RunFor(double ms) {
    const auto start = Clock::now();
    while (MsSince(start) < ms) queue.Pump(std::chrono::milliseconds(5));
  }
  // Milliseconds from `since` until the scan in flight has returned; -1
  // when none was in flight (it had ended before).
  double WaitReturned(size_t returnedBefore, Clock::time_point since) {
    {
      std::lock_guard<std::mutex> lock(times.mutex);
      if (times.began.size() == returnedBefore) return -1;
    }
    while (times.Returned() == returnedBefore) {
      queue.Pump(std::chrono::milliseconds(1));
    }
    std::lock_guard<std::mutex> lock(times.mutex);
    return std::chrono::duration<double, std::milli>(
               times.returned[returnedBefore] - since)
        .count();
  }
};

// "N ms", or why there is no figure.
std::string StopText(double ms) {
  if (ms < 0) return "- (the scan had ended before)";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", ms);
  return text;
}

// A whole scan of "<all>", its progress sampled every 5 ms.
void Progress(Bench& bench) {
  bench.Make();
  const auto start = Clock::now();
  bench.model->Rescan();
  std::vector<std::pair<double, uint64_t>> moves;  // (ms, files found)
  uint64_t last = 0;
  std::vector<uint64_t> polled;  // at every PROGRESS_POLL_MS
  while (bench.model->IsScanning()) {
    bench.queue.Pump(std::chrono::milliseconds(5));
    if (!bench.model->IsScanning()) break;
    const uint64_t found =
        std::strtoull(bench.model->CountText().c_str(), nullptr, 10);
    const double now = MsSince(start);
    if (found != last) moves.emplace_back(now, found);
    last = found;
    while (polled.size() < now / PROGRESS_POLL_MS) polled.push_back(found);
  }
  const double total = MsSince(start);
  // The longest time without a move, from the start to the end of the
  // scan, and where it began (ms, files found then).
  double longest = moves.empty() ? total : moves.front().first;
  double longestFrom = 0;
  uint64_t longestAt = 0;
  for (size_t i = 0; i < moves.size(); ++i) {
    const double until = i + 1 < moves.size() ? moves[i + 1].first : total;
    if (until - moves[i].first > longest) {
      longest = until - moves[i].first;
      longestFrom = moves[i].first;
      longestAt = moves[i].second;
    }
  }
  size_t still = 0;
  for (size_t i = 1; i < polled.size(); ++i)
    still += polled[i] == polled[i - 1];
  double walked;  // when the walk returned, ms after the start
  {
    std::lock_guard<std::mutex> lock(bench.times.mutex);
    walked = std::chrono::duration<double, std::milli>(
                 bench.times.returned.back() - start)
                 .count();
  }
  std::printf(
      "scan: %.0f ms (the walk returned at %.0f ms), %d rows; progress moved "
      "%zu times (%.1f a second), "
      "first after %.0f ms, longest still %.0f ms (from %.0f ms, at %llu "
      "files); %zu of %zu polls every %d ms saw no move\n",
      total, walked, bench.model->RowCount(), moves.size(),
      moves.size() * 1000.0 / total, moves.empty() ? total : moves[0].first,
      longest, longestFrom, static_cast<unsigned long long>(longestAt), still,
      polled.size() > 0 ? polled.size() - 1 : 0, PROGRESS_POLL_MS);
}

// Stops a scan `after` ms into it, three ways.
void Stops(Bench& bench, double after) {
  bench.Make();
  bench.model->Rescan();
  bench.RunFor(after);
  size_t returned = bench.times.Returned();
  auto at = Clock::now();
  bench.model->CancelScan();
  std::printf("cancel: the scan returned %s after Cancel\n",
              StopText(bench.WaitReturned(returned, at)).c_str());

  // A new selection: the old scan stops, the new one's rows only show.
  bench.model->ChooseCategory(0);  // "<all>" again, entries read anew
  bench.RunUntilScanned();
  const std::string all = bench.model->ListingText({});
  const int allRows = bench.model->RowCount();
  bench.model->ChooseCategory(2);  // "crt"
  bench.RunUntilScanned();
  const int crtRows = bench.model->RowCount();
  bench.model->ChooseCategory(0);
  bench.RunFor(after);
  returned = bench.times.Returned();
  at = Clock::now();
  bench.model->ChooseCategory(2);
  const double stopped = bench.WaitReturned(returned, at);
  int shownBeforeEnd = 0;
  while (bench.model->IsScanning()) {
    shownBeforeEnd = std::max(shownBeforeEnd, bench.model->RowCount());
    bench.queue.Pump(std::chrono::milliseconds(5));
  }
  std::printf(
      "new selection: the old scan returned %s after it; rows shown "
      "while the new one ran: %d; rows after: %d (crt alone: %d, <all>: %d)"
      "%s\n",
      StopText(stopped).c_str(), shownBeforeEnd, bench.model->RowCount(),
      crtRows, allRows,
      bench.model->RowCount() == crtRows && shownBeforeEnd == 0 && !all.empty()
          ? ""
          : " WRONG");

  bench.model->ChooseCategory(0);
  bench.RunFor(after);
  at = Clock::now();
  bench.model.reset();
  std::printf("close: the model was gone %.1f ms after it was destroyed\n",
              MsSince(at));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s INCLUDE_DIR [STOP_AFTER_MS]\n", argv[0]);
    return 2;
  }
  Bench bench;
  bench.includeDir = argv[1];
  const double after = argc > 2 ? std::atof(argv[2]) : 1000;
  Progress(bench);
  Stops(bench, after);
  return 0;
}
