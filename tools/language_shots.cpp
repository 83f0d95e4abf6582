// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the game's texts in each language, to be looked at: the main
// window at its smallest size with the popup menu and its View sub-menu
// open, a question box, the Help window, the network set-up and the
// Statistics window, one sheet per language.
//
//   language_shots APP_FOLDER OUTPUT_FOLDER
//
// Runs on any Qt platform (offscreen draws with the same fonts; with
// QT_SCALE_FACTOR=2 it shows a 2x screen); writes OUTPUT_FOLDER/<code>.png
// for English and every translation.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "core/profile_file.h"
#include "platform/app_environment.h"
#include "platform/application.h"
#include "platform/ui_services.h"
#include "windows/form1.h"
#include "windows/help_form.h"
#include "windows/net_form.h"
#include "windows/said_text.h"
#include "windows/stats_form.h"

namespace {

using namespace kelvorn;

// In the screen's own pixels, so that a 2x screen's sheet shows them all.
QImage Grab(QWidget& w) {
  QCoreApplication::processEvents();
  QImage shot = w.grab().toImage();
  shot.setDevicePixelRatio(1);
  return shot;
}

// The pictures in rows no wider than a screen, each beside a gap, on a
// light grey sheet.
QImage Sheet(const QList<QImage>& shots) {
  constexpr int Gap = 12;
  constexpr int MaxWidth = 1400;
  QList<QPoint> at;
  int x = Gap, y = Gap, rowHeight = 0, width = 0;
  for (const QImage& s : shots) {
    if (x > Gap && x + s.width() + Gap > MaxWidth) {
      x = Gap;
      y += rowHeight + Gap;
      rowHeight = 0;
    }
    at << QPoint(x, y);
    x += s.width() + Gap;
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, s.height());
  }
  QImage sheet(width, y + rowHeight + Gap, QImage::Format_RGB32);
  sheet.fill(QColor(224, 224, 224));
  QPainter p(&sheet);
  for (int i = 0; i < shots.size(); ++i) p.drawImage(at[i], shots[i]);
  return sheet;
}

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ec);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: language_shots APP_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  // Absolute: the game may change the working folder.
  const std::filesystem::path appFolder = std::filesystem::absolute(argv[1]);
  const QDir out(QDir(QString::fromLocal8Bit(argv[2])).absolutePath());
  out.mkpath(QStringLiteral("."));
  const char* locales[][2] = {{"en", "C"}, {"it", "it_IT.UTF-8"}, {"de", "de_DE.UTF-8"},
                              {"fr", "fr_FR.UTF-8"}, {"es", "es_ES.UTF-8"}};
  for (const auto& [code, locale] : locales) {
    QTemporaryDir scratch;
    const std::filesystem::path dir = scratch.path().toStdString();
    CopyFolder(appFolder / "Skins", dir / "Skins");
    UiServices ui;
    AppEnvironment env;
    env.AppDir = dir;
    env.AppDirWritable = true;
    env.User = UserFolders{dir / "config", dir / "data"};
    env.Locale = language::Environment{.Lang = locale};
    env.NetworkPort = 0;
    TForm1 form(env);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    form.resize(280, 281);
    QTest::qWait(200);
    QList<QImage> shots{Grab(form)};

    auto* menu = form.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    menu->popup(form.mapToGlobal(QPoint(10, 10)));
    QTest::qWait(100);
    shots << Grab(*menu);
    auto* view = form.findChild<QMenu*>(QStringLiteral("ViewMenu"));
    view->popup(form.mapToGlobal(QPoint(10, 10)));
    QTest::qWait(100);
    shots << Grab(*view);
    view->hide();
    menu->hide();

    // The question before leaving a game, with Qt's own Yes and No.
    QMessageBox box(QMessageBox::Question, KelvornApplication::Title(),
                    QCoreApplication::translate("ViewController", "A game is in progress.\nLeave it?"),
                    QMessageBox::Yes | QMessageBox::No, &form);
    box.show();
    QTest::qWait(100);
    shots << Grab(box);
    box.hide();
    QMessageBox lost(QMessageBox::Information, KelvornApplication::Title(),
                     SaidText::Of({match::Says::YouLose, "You Lose!!"}), QMessageBox::Ok, &form);
    lost.show();
    QTest::qWait(100);
    shots << Grab(lost);
    lost.hide();

    form.HelpClick(nullptr);
    TForm3& help = *form.findChildren<TForm3*>().last();
    if (!QTest::qWaitForWindowExposed(&help)) return 1;
    shots << Grab(help);
    help.close();

    TNetForm setUp(&form);
    setUp.show();
    QTest::qWait(100);
    shots << Grab(setUp);
    setUp.hide();

    ProfileFile settings(form.SettingsPlace().File);
    TStatsForm stats(&form, settings, ui);
    stats.show();
    QTest::qWait(100);
    shots << Grab(stats);
    stats.hide();

    const QString file = out.filePath(QString::fromLatin1(code) + QStringLiteral(".png"));
    if (!Sheet(shots).save(file)) {
      std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
      return 1;
    }
    std::printf("%s\n", file.toLocal8Bit().constData());
    form.close();
  }
  return 0;
}
