// SPDX-License-Identifier: GPL-3.0-or-later
// The look's costs on the paint path and at a skin change: the background
// file test, one paint of a tiled background, and loading a skin's
// background picture.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <fstream>

#include "core/file_lookup.h"
#include "core/background_tiling.h"
#include "platform/bitmap_file.h"

namespace {

namespace fs = std::filesystem;

std::string Bmp24(int w, int h) {
  const unsigned row = (static_cast<unsigned>(w) * 3 + 3) & ~3u;
  std::string s(54 + row * h, '\x40');
  auto put = [&](std::size_t at, unsigned v, int n) {
    for (int i = 0; i < n; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  s[0] = 'B';
  s[1] = 'M';
  put(2, static_cast<unsigned>(s.size()), 4);
  put(6, 0, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<unsigned>(w), 4);
  put(22, static_cast<unsigned>(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(30, 0, 4);
  put(34, row * h, 4);
  put(38, 0, 16);
  return s;
}

fs::path WriteTemp(const std::string& name, const std::string& bytes) {
  const fs::path path = fs::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The file test every paint makes, with the stored spelling and with one
// whose case differs from the disk's.
void BM_BackgroundFileTest(benchmark::State& state) {
  const fs::path path = WriteTemp("kelvorn-bench-back.bmp", Bmp24(4, 4));
  const fs::path other = fs::temp_directory_path() / "KELVORN-BENCH-BACK.BMP";
  const fs::path& tested = state.range(0) ? other : path;
  for (auto _ : state) benchmark::DoNotOptimize(kelvorn::FileExists(tested));
  fs::remove(path);
}
BENCHMARK(BM_BackgroundFileTest)->Arg(0)->Arg(1);

// One paint of a designed window (478 x 512) tiled with a square picture.
void BM_TiledPaint(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  QImage tile(side, side, QImage::Format_RGB32);
  tile.fill(qRgb(90, 60, 30));
  QImage window(478, 512, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&window);
    for (const kelvorn::TilePoint& at : kelvorn::TileOrigins(side, side, 478, 512))
      p.drawImage(QPoint(at.X, at.Y), tile);
  }
}
BENCHMARK(BM_TiledPaint)->Arg(50)->Arg(64)->Arg(478)->Unit(benchmark::kMicrosecond);

// Loading a skin's background of the designed size.
void BM_LoadBackground(benchmark::State& state) {
  const fs::path path = WriteTemp("kelvorn-bench-skin-back.bmp", Bmp24(478, 512));
  for (auto _ : state) benchmark::DoNotOptimize(kelvorn::LoadBitmapFile(path));
  fs::remove(path);
}
BENCHMARK(BM_LoadBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
