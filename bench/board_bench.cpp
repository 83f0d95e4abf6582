// The board's cost per frame: one layout pass of the largest board (12
// colours, 8 pegs) and one BuildBoard of it, at a normal and a 4K client
// size. A live resize runs one layout pass per size change, so a pass must
// stay far below a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/application.h"
#include "windows/form1.h"
#include "platform/ui_services.h"
#include "core/layout.h"
#include "platform/shape_control.h"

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

// One shown main window with the largest board, in a folder of its own.
class Window {
 public:
  explicit Window(Sized size) {
    QDir(dir_.path()).mkdir(QStringLiteral("Skins"));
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
// runs, and the repaint of the whole window.
void BM_ResizeAndRepaint(benchmark::State& state, int size) {
  const Sized s = kSizes[size];
  Window window(s);
  TForm1& form = window.Form();
  const QWidget* probe = form.Play().Shape3();  // its left is round(CW / 1.07)
  int w = s.width;
  for (auto _ : state) {
    w = w == s.width ? s.width + 7 : s.width;
    const int before = probe->x();
    form.resize(w, s.height);
    QCoreApplication::processEvents();
    form.repaint();
    if (probe->x() == before) {
      state.SkipWithError("the resize did not lay the board out");
      break;
    }
  }
}
BENCHMARK_CAPTURE(BM_ResizeAndRepaint, client_470x485, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResizeAndRepaint, client_3840x2160, 1)->Unit(benchmark::kMillisecond);

// The repaint alone, for comparison with the layout pass.
void BM_Repaint(benchmark::State& state, int size) {
  const Sized s = kSizes[size];
  Window window(s);
  TForm1& form = window.Form();
  for (auto _ : state) form.repaint();
}
BENCHMARK_CAPTURE(BM_Repaint, client_470x485, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repaint, client_3840x2160, 1)->Unit(benchmark::kMillisecond);

// Destroys the 212 shapes of the largest board and creates them anew.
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
