// The worker that runs one listing at a time: deliveries, cancels and the
// order of replaced jobs.
#include "catalogue/ListingWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/catalogue/TaskQueue.h"

namespace {

// A delivery that arrives after its worker has gone does nothing (the
// window's queue may still hold it when the window closes).
TEST(ListingWorker, LateDeliveryAfterTheWorkerIsGoneDoesNothing) {
  std::vector<std::function<void()>> posted;
  std::mutex mutex;
  bool delivered = false;
  {
    ListingWorker worker([&](std::function<void()> task) {
      std::lock_guard<std::mutex> lock(mutex);
      posted.push_back(std::move(task));
    });
    worker.Start([&delivered](ListingControl&) -> std::function<void()> {
      return [&delivered] { delivered = true; };
    });
  }  // joins the thread, which has posted its delivery
  ASSERT_EQ(posted.size(), 1u);
  posted[0]();
  EXPECT_FALSE(delivered);
}

// Jobs never overlap: the job that replaces a cancelled one begins only once
// the cancelled one has returned, however slowly it notices the cancel. (When
// they overlapped, a cancelled scan could still be running, and using what
// its caller had already freed, after a later scan had delivered.)
TEST(ListingWorker, AReplacedJobHasReturnedBeforeTheNextBegins) {
  TaskQueue queue;
  std::atomic<bool> firstStarted{false};
  std::atomic<bool> firstReturned{false};
  bool delivered = false;
  bool sawFirstReturned = false;
  {
    ListingWorker worker(queue.Post());
    worker.Start([&](ListingControl& control) -> std::function<void()> {
      firstStarted = true;
      while (!control.cancel) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      firstReturned = true;
      return [] { ADD_FAILURE() << "a cancelled job delivered"; };
    });
    while (!firstStarted) std::this_thread::yield();
    worker.Start([&](ListingControl&) -> std::function<void()> {
      const bool seen = firstReturned;
      return [&, seen] {
        sawFirstReturned = seen;
        delivered = true;
      };
    });
    ASSERT_TRUE(queue.RunUntil([&delivered] { return delivered; }));
  }
  EXPECT_TRUE(sawFirstReturned);
}

}  // namespace
