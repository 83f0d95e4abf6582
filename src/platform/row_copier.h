// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies blocks of rows from one picture's memory to another's, spread over
// a few worker threads when the copy is large. A copy of a whole 4K window
// is bound by how fast one core reads memory: a few cores reading at once
// bring it near the cost of a fill. Small copies stay on the caller's
// thread, where starting workers would cost more than it saves.
//
// The workers start at the first large copy and sleep between copies.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace kelvorn {

class RowCopier {
 public:
  // Rows of bytes: `rows` rows of `rowBytes` bytes each, from `from` to `to`,
  // the next row `fromStride` and `toStride` bytes on.
  struct Block {
    std::uint8_t* to = nullptr;
    std::ptrdiff_t toStride = 0;
    const std::uint8_t* from = nullptr;
    std::ptrdiff_t fromStride = 0;
    std::size_t rowBytes = 0;
    int rows = 0;
  };

  // Below this many bytes a copy is made on the caller's thread alone.
  static constexpr std::size_t SpreadFrom = std::size_t{4} << 20;
  // Pieces per thread of a spread copy: whoever is free takes the next, so
  // a worker the system keeps waiting holds the caller back by one piece at
  // most, not by a whole share.
  static constexpr int PiecesPerThread = 4;

  // helpers: the worker threads beside the caller's; by default up to 3,
  // fewer on a machine with fewer cores.
  RowCopier();
  explicit RowCopier(int helpers);
  ~RowCopier();
  RowCopier(const RowCopier&) = delete;
  RowCopier& operator=(const RowCopier&) = delete;

  // Copies every block; returns when all of it is done. The blocks must not
  // overlap one another's destinations.
  void Copy(std::span<const Block> blocks);

  // The threads a large copy runs on, the caller's included.
  int Threads() const { return helpers_ + 1; }

 private:
  // Copies piece `piece` of `pieces` of every block: whole rows, so that no
  // two threads write one cache line of a row's middle.
  static void CopyPiece(std::span<const Block> blocks, int piece, int pieces);
  // Takes and copies pieces of copy `round` while any is left.
  void CopyPieces(std::uint32_t round, std::span<const Block> blocks, int pieces);
  void Start();
  void Work();

  int helpers_ = 0;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  bool stopping_ = false;
  // The copy under way, for the workers: its number, blocks and pieces.
  std::uint32_t round_ = 0;
  std::span<const Block> blocks_;
  int pieces_ = 0;
  // The copy's number above its next piece not yet taken: a worker that
  // wakes late, or holds a copy that has ended, takes nothing.
  std::atomic<std::uint64_t> next_{0};
  std::atomic<int> finished_{0};
};

}  // namespace kelvorn
