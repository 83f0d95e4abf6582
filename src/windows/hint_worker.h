// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thread of its own for the solver's slower queries (a suggestion, the
// count of codes still possible on a large board), so the window never
// waits on them. A job's work runs on the thread; what it hands back runs
// later on the window's thread, as a queued event. Cancel drops every
// result not yet delivered: a new game, a new row or another command make
// the answer stale.

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kelvorn {

class HintWorker : public QObject {
  Q_OBJECT
 public:
  // The work, run on the worker's thread, returns what to do with its
  // result on the window's thread.
  using Delivery = std::function<void()>;
  using Work = std::function<Delivery()>;

  explicit HintWorker(QObject* parent = nullptr);
  // Waits for the job in hand (never more than one query); queued ones are
  // dropped.
  ~HintWorker() override;
  HintWorker(const HintWorker&) = delete;
  HintWorker& operator=(const HintWorker&) = delete;

  void Run(Work work);
  void Cancel();
  // Jobs queued or running whose results are still wanted.
  bool Busy() const { return pending_ > 0; }
  // Jobs whose work has not come back yet, wanted or not.
  int InFlight() const { return inFlight_; }

 private:
  struct Job {
    std::uint64_t ticket;
    Work work;
  };
  void Loop();

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  // The window's thread only.
  std::uint64_t ticket_ = 0;
  int pending_ = 0;
  int inFlight_ = 0;
  std::thread thread_;
};

}  // namespace kelvorn
