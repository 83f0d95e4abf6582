#include "kit/board_fixture.h"

#include <QTest>
#include <QWindow>
#include <string>

#include "platform/image_control.h"
#include "platform/shape_control.h"

namespace kelvorn::test {

void BoardFixture::Open(int pegCount, int colorCount, int clientWidth, int clientHeight) {
  dir.MakeDir("Skins");
  dir.Write("Kelvorn.ini", "[MAIN]\r\nPEGS=" + std::to_string(pegCount) + "\r\nCOLORS=" + std::to_string(colorCount) +
                               "\r\nWIDTH=" + std::to_string(clientWidth) + "\r\nHEIGHT=" +
                               std::to_string(clientHeight) + "\r\n");
  AppEnvironment env;
  env.AppDir = dir.Path();
  env.Ui = &ui;
  env.Random = &random;
  form_ = std::make_unique<TForm1>(env);
  form_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  // The headless window system has no frame: the outer size is the client.
  if (form_->size() != QSize(clientWidth, clientHeight)) form_->resize(clientWidth, clientHeight);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form_->size() == QSize(clientWidth, clientHeight); }));
  ui.informations.clear();
}

void BoardFixture::Press(QPoint pos, Qt::MouseButton button) {
  QTest::mousePress(form_->windowHandle(), button, {}, pos);
}

void BoardFixture::MoveTo(QPoint pos) { QTest::mouseMove(form_->windowHandle(), pos); }

void BoardFixture::Release(QPoint pos, Qt::MouseButton button) {
  QTest::mouseRelease(form_->windowHandle(), button, {}, pos);
}

void BoardFixture::Click(QWidget* w, Qt::MouseButton button) {
  const QPoint at = Centre(w);
  Press(at, button);
  Release(at, button);
}

QPoint BoardFixture::Centre(const QWidget* w) { return w->geometry().center(); }

void BoardFixture::FillRow(int row, const std::vector<int>& paletteIndexes) {
  for (std::size_t i = 0; i < paletteIndexes.size(); ++i) {
    const int p = paletteIndexes[i];
    if (p == 0) continue;
    if (form_->Game.PickedColor != PegPalette[static_cast<std::size_t>(p)]) Click(B().PaletteShapes[p]);
    Click(B().GuessHoles[row][static_cast<int>(i) + 1]);
  }
}

void BoardFixture::Score() { Click(form_->ExecButton); }

void BoardFixture::SetSecret(const std::vector<int>& paletteIndexes) {
  for (std::size_t i = 0; i < paletteIndexes.size(); ++i) {
    form_->Game.SecretIndexes[i + 1] = paletteIndexes[i];
    form_->Game.SecretColors[i + 1] = PegPalette[static_cast<std::size_t>(paletteIndexes[i])];
  }
}

std::vector<Color> BoardFixture::RowColors(int row) {
  std::vector<Color> out;
  for (int c = 1; c <= form_->Game.PegCount; ++c) out.push_back(B().GuessHoles[row][c]->BrushColor());
  return out;
}

std::vector<Color> BoardFixture::KeyColors(int row) {
  std::vector<Color> out;
  for (int c = 1; c <= form_->Game.PegCount; ++c) out.push_back(B().KeyHoles[row][c]->BrushColor());
  return out;
}

int BoardFixture::LiveShapes() {
  return static_cast<int>(form_->findChildren<ShapeControl*>(Qt::FindDirectChildrenOnly).size());
}

}  // namespace kelvorn::test
