// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with a combination chosen on the command line, for
// playing whole games by hand (or with xdotool under Xvfb) to a known end:
//   board_play_window <program folder> <palette index>...
// Every draw takes the next index given (1 to ColorCount), then counts up
// from 1. The text of every information box shown is written to the
// standard output as it opens, one line each, so a script can tell a win.

#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/application.h"
#include "platform/ui_services.h"
#include "windows/form1.h"
#include "core/rules.h"
#include "kit/fixed_random.h"

namespace {

// The real boxes, each told on the standard output first.
class ToldBoxes : public kelvorn::UiServices {
 public:
  bool ShowInformation(QWidget* parent, const QString& text) override {
    std::cout << text.toStdString() << std::endl;
    return UiServices::ShowInformation(parent, text);
  }
  void OpenInformation(QWidget* parent, const QString& text, std::function<void(bool)> closed) override {
    std::cout << text.toStdString() << std::endl;
    UiServices::OpenInformation(parent, text, std::move(closed));
  }
};

}  // namespace

int main(int argc, char** argv) {
  kelvorn::KelvornApplication app(argc, argv);
  // Palette indexes count from 1, draws from 0.
  kelvorn::test::FixedRandom draws;
  for (int i = 2; i < argc; ++i) draws.values.push_back(std::max(0, std::stoi(argv[i]) - 1));
  kelvorn::AppEnvironment env;
  if (argc > 1) env.AppDir = std::filesystem::path(argv[1]);
  env.Random = &draws;
  ToldBoxes boxes;
  env.Ui = &boxes;
  kelvorn::TForm1 form(env);
  form.show();
  return app.exec();
}
