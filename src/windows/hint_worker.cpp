// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/hint_worker.h"

#include <QMetaObject>

namespace kelvorn {

HintWorker::HintWorker(QObject* parent) : QObject(parent), thread_([this] { Loop(); }) {}

HintWorker::~HintWorker() {
  {
    std::lock_guard<std::mutex> l(lock_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void HintWorker::Run(Work work) {
  ++pending_;
  ++inFlight_;
  {
    std::lock_guard<std::mutex> l(lock_);
    jobs_.push_back({ticket_, std::move(work)});
  }
  wake_.notify_one();
}

void HintWorker::Cancel() {
  ++ticket_;
  pending_ = 0;
  std::lock_guard<std::mutex> l(lock_);
  inFlight_ -= static_cast<int>(jobs_.size());
  jobs_.clear();
}

void HintWorker::Loop() {
  while (true) {
    Job job;
    {
      std::unique_lock<std::mutex> l(lock_);
      wake_.wait(l, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Delivery deliver = job.work();
    // Posted to this object: an event for it is dropped with it, and it is
    // destroyed only after this thread has ended.
    QMetaObject::invokeMethod(
        this,
        [this, ticket = job.ticket, deliver = std::move(deliver)] {
          --inFlight_;
          if (ticket != ticket_) return;
          --pending_;
          if (deliver) deliver();
        },
        Qt::QueuedConnection);
  }
}

}  // namespace kelvorn
