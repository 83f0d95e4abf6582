// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one fixed source of draws for tests and the hand-play window: gives the
// values asked for, in order, then counts up (so that a draw without repeats
// always ends), and records what it was asked.

#include <deque>
#include <vector>

#include "core/rules.h"

namespace kelvorn::test {

class FixedRandom : public RandomSource {
 public:
  FixedRandom() = default;
  explicit FixedRandom(std::deque<int> given) : values(std::move(given)) {}

  void Reseed() override { ++reseeds; }
  int Next(int bound) override {
    bounds.push_back(bound);
    if (bound <= 0) return 0;
    if (values.empty()) return after_++ % bound;
    const int v = values.front();
    values.pop_front();
    return v % bound;
  }

  // The draws still to come.
  std::deque<int> values;
  int reseeds = 0;
  // The bound of every draw made, in order.
  std::vector<int> bounds;

 private:
  int after_ = 0;
};

}  // namespace kelvorn::test
