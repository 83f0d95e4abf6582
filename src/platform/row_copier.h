// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies blocks of rows from one picture's memory to another's, spread over
// a few worker threads when the copy is large. A copy of a whole 4K window
// is bound by how fast one core reads memory: a few cores reading at once
// bring it near the cost of a fill. Small copies stay on the caller's
// thread, where starting workers would cost more than it saves.
//
// The workers start at the first large copy and sleep between copies.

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
  // Copies band `band` of `bands` of every block.
  static void CopyBand(std::span<const Block> blocks, int band, int bands);
  void Start();
  void Work(int band);

  int helpers_ = 0;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // Which copy the workers are asked for; each worker does its band of it.
  std::uint64_t round_ = 0;
  int pending_ = 0;
  bool stopping_ = false;
  std::span<const Block> blocks_;
};

}  // namespace kelvorn
