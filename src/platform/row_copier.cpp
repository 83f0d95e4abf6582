// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/row_copier.h"

#include <algorithm>
#include <cstring>

namespace kelvorn {

namespace {

int DefaultHelpers() {
  // Past four readers this machine's memory gives little more, and a
  // repaint should not take every core from the rest of the desktop.
  const unsigned cores = std::thread::hardware_concurrency();
  return cores <= 1 ? 0 : static_cast<int>(std::min(cores - 1, 3u));
}

}  // namespace

RowCopier::RowCopier() : RowCopier(DefaultHelpers()) {}

RowCopier::RowCopier(int helpers) : helpers_(std::max(helpers, 0)) {}

RowCopier::~RowCopier() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void RowCopier::CopyBand(std::span<const Block> blocks, int band, int bands) {
  for (const Block& block : blocks) {
    // Whole rows per band, so that no two threads write one cache line of a
    // row's middle.
    const int first = static_cast<int>(static_cast<long long>(block.rows) * band / bands);
    const int end = static_cast<int>(static_cast<long long>(block.rows) * (band + 1) / bands);
    std::uint8_t* to = block.to + block.toStride * first;
    const std::uint8_t* from = block.from + block.fromStride * first;
    for (int row = first; row < end; ++row, to += block.toStride, from += block.fromStride)
      std::memcpy(to, from, block.rowBytes);
  }
}

void RowCopier::Start() {
  workers_.reserve(static_cast<std::size_t>(helpers_));
  for (int band = 1; band <= helpers_; ++band) workers_.emplace_back([this, band] { Work(band); });
}

void RowCopier::Work(int band) {
  std::uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    const std::span<const Block> blocks = blocks_;
    lock.unlock();
    CopyBand(blocks, band, helpers_ + 1);
    lock.lock();
    if (--pending_ == 0) done_.notify_one();
  }
}

void RowCopier::Copy(std::span<const Block> blocks) {
  std::size_t bytes = 0;
  for (const Block& block : blocks) bytes += block.rowBytes * static_cast<std::size_t>(std::max(block.rows, 0));
  if (helpers_ == 0 || bytes < SpreadFrom) {
    CopyBand(blocks, 0, 1);
    return;
  }
  if (workers_.empty()) Start();
  {
    std::lock_guard lock(mutex_);
    blocks_ = blocks;
    pending_ = helpers_;
    ++round_;
  }
  wake_.notify_all();
  CopyBand(blocks, 0, helpers_ + 1);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return pending_ == 0; });
  blocks_ = {};
}

}  // namespace kelvorn
