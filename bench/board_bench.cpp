// SPDX-License-Identifier: GPL-3.0-or-later
// The board's cost per frame: one layout pass of the largest board (12
// colours, 8 pegs) and one BuildBoard of it, at a normal and a 4K client
// size. A live resize runs one layout pass per size change, so a pass must
// stay far below a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

#include "platform/application.h"
#include "platform/board_view.h"
#include "platform/image_control.h"
#include "windows/form1.h"
#include "platform/ui_services.h"
#include "core/layout.h"

namespace {

using kelvorn::TForm1;

// Boxes answer at once: a benchmark has nobody to click OK.
class QuietUi : public kelvorn::UiServices {
 public:
  bool ShowInformation(QWidget*, const QString&) override { return true; }
  void ShowError(QWidget*, const QString&) override {}
};

struct Sized {
  int width;
  int height;
};
constexpr Sized kSizes[] = {{470, 485}, {3840, 2160}};

// A skin's background: 478 by 512 pixels of 24 bits, as the base skin's.
void WriteBackground(const QString& path) {
  constexpr int W = 478, H = 512, Row = (W * 3 + 3) / 4 * 4;
  QByteArray bmp(54 + Row * H, '\0');
  auto put32 = [&](int at, quint32 v) { for (int i = 0; i < 4; ++i) bmp[at + i] = char(v >> (8 * i)); };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, bmp.size());
  put32(10, 54);
  put32(14, 40);
  put32(18, W);
  put32(22, H);
  bmp[26] = 1;
  bmp[28] = 24;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) bmp[54 + y * Row + x * 3 + c] = char((x * (c + 1) + y * (3 - c)) & 0xFF);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bmp);
}

// One shown main window with the largest board, in a folder of its own;
// with a tiled background when asked.
class Window {
 public:
  explicit Window(Sized size, bool background = false) {
    QDir(dir_.path()).mkpath(QStringLiteral("Skins/base"));
    if (background) WriteBackground(dir_.filePath(QStringLiteral("Skins/base/back.bmp")));
    QFile ini(dir_.filePath(QStringLiteral("Kelvorn.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[MAIN]\r\nPEGS=8\r\nCOLORS=12\r\n");
    ini.close();
    kelvorn::AppEnvironment env;
    env.AppDir = dir_.path().toStdString();
    env.Ui = &ui_;
    form_ = std::make_unique<TForm1>(env);
    form_->show();
    (void)QTest::qWaitForWindowExposed(form_.get());
    form_->resize(size.width, size.height);
    QCoreApplication::processEvents();
  }
  TForm1& Form() { return *form_; }

 private:
  QTemporaryDir dir_;
  QuietUi ui_;
  std::unique_ptr<TForm1> form_;
};

void BM_LayoutArithmetic(benchmark::State& state, int size) {
  const Sized s = kSizes[size];
  int w = s.width;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kelvorn::layout::ComputeLayout({w, s.height, 8, 12, 1}));
    w ^= 1;
  }
}
BENCHMARK_CAPTURE(BM_LayoutArithmetic, client_470x485, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutArithmetic, client_3840x2160, 1)->Unit(benchmark::kMicrosecond);

// One layout pass (FormResize) of the shown window: 212 shapes and 3 free
// controls. Before each pass every object is nudged a pixel, untimed, so
// that the pass really moves all of them, as a resize does.
void BM_LayoutPass(benchmark::State& state, int size) {
  const Sized s = kSizes[size];
  Window window(s);
  TForm1& form = window.Form();
  const QList<QWidget*> objects = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (auto _ : state) {
    state.PauseTiming();
    for (QWidget* w : objects) w->move(w->x() + 1, w->y());
    state.ResumeTiming();
    form.FormResize(nullptr);
  }
}
BENCHMARK_CAPTURE(BM_LayoutPass, client_470x485, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutPass, client_3840x2160, 1)->Unit(benchmark::kMicrosecond);

// A live resize as the user sees it: the size change, the layout pass it
// runs, and the one repaint of the whole window that they bring. A round
// that brings no repaint, or more than one, is an error: the figure is then
// not that of a frame.
void BM_ResizeAndRepaint(benchmark::State& state, int size) {
  const Sized s = kSizes[size];
  Window window(s);
  TForm1& form = window.Form();
  const QWidget* probe = form.Play().MenuButton();  // its left is round(CW / 1.1)
  // The size change's own repaint comes in processEvents; "paints" counts
  // the repaints of a round: the board's view's, which covers the window.
  struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  QWidget* view = form.Play().View();
  view->installEventFilter(&counter);
  int w = s.width;
  long rounds = 0;
  for (auto _ : state) {
    w = w == s.width ? s.width + 7 : s.width;
    const int before = probe->x();
    const long paintsBefore = counter.paints;
    form.resize(w, s.height);
    QCoreApplication::processEvents();
    ++rounds;
    if (probe->x() == before) {
      state.SkipWithError("the resize did not lay the board out");
      break;
    }
    if (counter.paints - paintsBefore != 1) {
      state.SkipWithError("the resize did not bring exactly one repaint");
      break;
    }
  }
  view->removeEventFilter(&counter);
  if (rounds) state.counters["paints"] = static_cast<double>(counter.paints) / static_cast<double>(rounds);
}
BENCHMARK_CAPTURE(BM_ResizeAndRepaint, client_470x485, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResizeAndRepaint, client_3840x2160, 1)->Unit(benchmark::kMillisecond);

// The repaint alone, for comparison with the layout pass: the whole window
// as it shows, which is the board's view (it covers the window and keeps
// what lies beneath it), then the buttons over it.
void RepaintAll(TForm1& form) { form.Play().View()->repaint(); }

void BM_Repaint(benchmark::State& state, int size) {
  const Sized s = kSizes[size];
  Window window(s);
  TForm1& form = window.Form();
  for (auto _ : state) RepaintAll(form);
}
BENCHMARK_CAPTURE(BM_Repaint, client_470x485, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repaint, client_3840x2160, 1)->Unit(benchmark::kMillisecond);

// A bare window's fill at the same size, beside the repaints above: the
// floor a repaint of the board is measured against.
// A shown window of nothing but its background, filled at every repaint.
class BareWindow : public QWidget {
 public:
  explicit BareWindow(Sized size) {
    setAutoFillBackground(true);
    show();
    (void)QTest::qWaitForWindowExposed(this);
    resize(size.width, size.height);
    QCoreApplication::processEvents();
  }
};

void BM_BareWindowFill(benchmark::State& state, int size) {
  BareWindow bare(kSizes[size]);
  for (auto _ : state) bare.repaint();
}
BENCHMARK_CAPTURE(BM_BareWindowFill, client_470x485, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareWindowFill, client_3840x2160, 1)->Unit(benchmark::kMillisecond);

// The 4K repaint and a bare window's fill taken in turns, so that both meet
// the same state of a shared machine's memory: the ratio of their sums is the
// figure the goal (at most 1.5) is set on.
void BM_RepaintBesideFill(benchmark::State& state) {
  const Sized s = kSizes[1];
  Window window(s);
  QWidget* view = window.Form().Play().View();
  BareWindow bare(s);
  using Clock = std::chrono::steady_clock;
  Clock::duration repaints{}, fills{};
  for (auto _ : state) {
    const auto start = Clock::now();
    view->repaint();
    const auto between = Clock::now();
    bare.repaint();
    fills += Clock::now() - between;
    repaints += between - start;
  }
  const auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["repaint_ms"] = ms(repaints);
  state.counters["fill_ms"] = ms(fills);
  state.counters["ratio"] = ms(repaints) / ms(fills);
  state.counters["goal"] = 1.5;
}
BENCHMARK(BM_RepaintBesideFill)->Unit(benchmark::kMillisecond);

// The repaint with a skin's background tiled under the board.
void BM_RepaintOverBackground(benchmark::State& state, int size) {
  const Sized s = kSizes[size];
  Window window(s, /*background=*/true);
  TForm1& form = window.Form();
  for (auto _ : state) RepaintAll(form);
}
BENCHMARK_CAPTURE(BM_RepaintOverBackground, client_3840x2160, 1)->Unit(benchmark::kMillisecond);

// A new board for the largest game, laid out.
void BM_BuildBoard(benchmark::State& state, int size) {
  const Sized s = kSizes[size];
  Window window(s);
  TForm1& form = window.Form();
  for (auto _ : state) {
    form.Play().BuildBoard(8, 12);
    form.FormResize(nullptr);
  }
}
BENCHMARK_CAPTURE(BM_BuildBoard, client_470x485, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildBoard, client_3840x2160, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
