// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/row_copier.h"

#include <algorithm>
#include <cstring>

namespace kelvorn {

namespace {

// Splits a large copy into numbered pieces, which the caller and its workers claim from one atomic
// counter. Copy publishes the job under the mutex, wakes the workers, claims pieces itself and
// waits until the finished count reaches the total. There is a single job slot, so calls to Copy
// on one object must not overlap.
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
    // Set under the mutex, so a worker between testing its condition and falling asleep cannot
    // miss the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void RowCopier::CopyPiece(std::span<const Block> blocks, int piece, int pieces) {
  for (const Block& block : blocks) {
    // Neighbouring pieces share a boundary, so no row is skipped or copied twice: 10 rows in 4
    // pieces split at 0, 2, 5, 7 and 10. The product is widened to keep it from overflowing int.
    const int first = static_cast<int>(static_cast<long long>(block.rows) * piece / pieces);
    const int end = static_cast<int>(static_cast<long long>(block.rows) * (piece + 1) / pieces);
    std::uint8_t* to = block.to + block.toStride * first;
    const std::uint8_t* from = block.from + block.fromStride * first;
    for (int row = first; row < end; ++row, to += block.toStride, from += block.fromStride)
      std::memcpy(to, from, block.rowBytes);
  }
}

void RowCopier::CopyPieces(std::uint32_t round, std::span<const Block> blocks, int pieces) {
  std::uint64_t next = next_.load();
  for (;;) {
    if ((next >> 32) != round || static_cast<int>(next & 0xFFFFFFFFu) >= pieces) return;
    // A failed exchange reloads next, so the round and the piece limit are tested again before
    // another try.
    if (!next_.compare_exchange_weak(next, next + 1)) continue;
    CopyPiece(blocks, static_cast<int>(next & 0xFFFFFFFFu), pieces);
    if (finished_.fetch_add(1) + 1 == pieces) {
      std::lock_guard lock(mutex_);
      done_.notify_all();
    }
    next = next_.load();
  }
}

void RowCopier::Start() {
  workers_.reserve(static_cast<std::size_t>(helpers_));
  for (int i = 0; i < helpers_; ++i) workers_.emplace_back([this] { Work(); });
}

void RowCopier::Work() {
  std::uint32_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    // Taken while the lock is held, since Copy clears blocks_ once its pieces are done.
    const std::span<const Block> blocks = blocks_;
    const int pieces = pieces_;
    lock.unlock();
    CopyPieces(seen, blocks, pieces);
    lock.lock();
  }
}

void RowCopier::Copy(std::span<const Block> blocks) {
  std::size_t bytes = 0;
  for (const Block& block : blocks) bytes += block.rowBytes * static_cast<std::size_t>(std::max(block.rows, 0));
  if (helpers_ == 0 || bytes < SpreadFrom) {
    CopyPiece(blocks, 0, 1);
    return;
  }
  if (workers_.empty()) Start();
  // Three helpers make 16 pieces; a block with fewer rows leaves some of them empty.
  const int pieces = Threads() * PiecesPerThread;
  std::uint32_t round = 0;
  {
    std::lock_guard lock(mutex_);
    round = ++round_;
    blocks_ = blocks;
    pieces_ = pieces;
    // No late increment can disturb this reset: the previous Copy returned only after its last
    // piece was counted.
    finished_.store(0);
    next_.store(std::uint64_t{round} << 32);
  }
  wake_.notify_all();
  CopyPieces(round, blocks, pieces);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return finished_.load() == pieces; });
  blocks_ = {};
}

}  // namespace kelvorn
