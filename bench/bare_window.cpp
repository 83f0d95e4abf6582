// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: a Qt window with nothing in it, of
// the main window's designed size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(478, 512);
  window.show();
  return app.exec();
}
