// Runs one listing at a time on a worker thread (std::thread, no toolkit),
// so that a window keeps answering while a large tree is read.
//
// A new start cancels the job still running; a cancelled job's result is
// never delivered. Jobs never overlap: a new job begins only once the one it
// replaced has returned, so a cancelled job is never still reading, or still
// using what its caller gave it, after a later job has delivered. The worker never calls the window itself: when a job has
// ended it hands its delivery to `post`, a function the window provides that
// runs a task on the window's own thread (a queued call in Qt, a posted
// message in Win32). Progress is not pushed: the window reads FilesFound()
// when it wants to show it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "walk/FileListing.h"

class ListingWorker {
 public:
  // Runs `task` on the window's thread, soon, in the order of the calls; it
  // may be called from any thread.
  using Post = std::function<void(std::function<void()> task)>;
  // The work of one job, on the worker thread: it counts accepted files in
  // control.filesFound and stops early once control.cancel is set. It
  // returns what runs on the window's thread once the job has ended (null
  // for nothing); that delivery is dropped when the job was cancelled.
  using Job = std::function<std::function<void()>(ListingControl& control)>;

  explicit ListingWorker(Post post);
  // Cancels the running job and waits for every worker thread to end.
  ~ListingWorker();
  ListingWorker(const ListingWorker&) = delete;
  ListingWorker& operator=(const ListingWorker&) = delete;

  // Cancels the running job, then starts `job` on a new thread, which first
  // waits for the cancelled job to return. When the system refuses a
  // thread, the job runs here, on the calling thread (after the same wait),
  // and its delivery is posted as usual.
  void Start(Job job);
  // Cancels the running job; its delivery never runs. Does nothing when no
  // job runs.
  void Cancel();
  // True from Start until the job's delivery has run, or until Cancel.
  bool IsRunning() const { return m_current != nullptr; }
  // Files the running job has accepted so far; 0 when none runs.
  uint64_t FilesFound() const;

 private:
  struct Run;
  void Deliver(const std::shared_ptr<Run>& run);
  void JoinEnded();

  Post m_post;
  std::shared_ptr<Run> m_current;               // null when no job runs
  std::weak_ptr<Run> m_last;                    // the job started last
  std::vector<std::shared_ptr<Run>> m_threads;  // every thread not yet joined
  // Deliveries test it, so that one posted after this worker has gone
  // does nothing.
  std::shared_ptr<ListingWorker*> m_alive;
};
