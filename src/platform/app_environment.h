#pragma once
// What a main window is given from outside: its folder and the seams that
// tests replace.

#include <QHostAddress>
#include <filesystem>

namespace kelvorn {

class UiServices;
class RandomSource;

struct AppEnvironment {
  // The program's folder: the settings file and "Skins" live here.
  std::filesystem::path AppDir;
  // Boxes, dialogs and the link opener; null means the real ones.
  UiServices* Ui = nullptr;
  // The source of combinations and promotional ticks; null means the clock.
  RandomSource* Random = nullptr;
  // The game's TCP port; tests running side by side use others.
  quint16 NetworkPort = 1024;
  // Where a host listens: every local IPv4 address for the program; tests
  // may pick one loopback address.
  QHostAddress ListenAddress = QHostAddress::AnyIPv4;
};

// The folder of the running program file.
std::filesystem::path ProgramDir();

}  // namespace kelvorn
