// SPDX-License-Identifier: GPL-3.0-or-later
// The hint worker: work runs off the window's thread, its result comes
// back as an event on it, and a cancelled job's result never arrives.

#include "windows/hint_worker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

namespace kelvorn {
namespace {

TEST(HintWorker, ResultsComeBackAsEventsAndCancelledOnesAreDropped) {
  HintWorker worker;
  QThread* const window = QThread::currentThread();
  QThread* ranOn = nullptr;
  QThread* deliveredOn = nullptr;
  std::vector<int> delivered;
  const auto job = [&](int value) {
    return [&, value]() -> HintWorker::Delivery {
      ranOn = QThread::currentThread();
      return [&, value] {
        deliveredOn = QThread::currentThread();
        delivered.push_back(value);
      };
    };
  };
  worker.Run(job(1));
  EXPECT_TRUE(delivered.empty()) << "never within the call";
  ASSERT_TRUE(QTest::qWaitFor([&] { return worker.InFlight() == 0; }, 10000));
  EXPECT_EQ(delivered, std::vector<int>{1});
  EXPECT_NE(ranOn, window);
  EXPECT_EQ(deliveredOn, window);
  EXPECT_FALSE(worker.Busy());

  // Asked, then cancelled before its answer is handled: dropped; a job
  // asked after the cancel still arrives.
  worker.Run(job(2));
  worker.Cancel();
  worker.Run(job(3));
  ASSERT_TRUE(QTest::qWaitFor([&] { return worker.InFlight() == 0; }, 10000));
  EXPECT_EQ(delivered, (std::vector<int>{1, 3}));
}

// A worker destroyed with a job in hand waits for it and delivers nothing.
TEST(HintWorker, DestroyedWithAJobInHand) {
  bool delivered = false;
  std::atomic<bool> started{false};
  {
    HintWorker worker;
    worker.Run([&]() -> HintWorker::Delivery {
      started = true;
      QThread::msleep(50);
      return [&] { delivered = true; };
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 10000));
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace kelvorn
