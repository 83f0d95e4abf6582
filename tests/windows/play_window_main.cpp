// The main window with a combination chosen on the command line, for
// playing whole games by hand (or with xdotool under Xvfb) to a known end:
//   board_play_window <program folder> <palette index>...
// Every draw takes the next index given (1 to ColorCount), then 1s.

#include <QWidget>
#include <deque>
#include <filesystem>
#include <string>

#include "platform/application.h"
#include "windows/form1.h"
#include "core/rules.h"

namespace {

class GivenDraws : public kelvorn::RandomSource {
 public:
  explicit GivenDraws(std::deque<int> indexes) : indexes_(std::move(indexes)) {}
  void Reseed() override {}
  int Next(int bound) override {
    if (indexes_.empty()) return 0;
    const int index = indexes_.front();
    indexes_.pop_front();
    return index >= 1 && index <= bound ? index - 1 : 0;
  }

 private:
  std::deque<int> indexes_;
};

}  // namespace

int main(int argc, char** argv) {
  kelvorn::KelvornApplication app(argc, argv);
  std::deque<int> indexes;
  for (int i = 2; i < argc; ++i) indexes.push_back(std::stoi(argv[i]));
  GivenDraws draws(indexes);
  kelvorn::AppEnvironment env;
  if (argc > 1) env.AppDir = std::filesystem::path(argv[1]);
  env.Random = &draws;
  kelvorn::TForm1 form(env);
  form.show();
  return app.exec();
}
