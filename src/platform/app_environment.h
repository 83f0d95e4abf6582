// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a main window is given from outside: its folder and the seams that
// tests replace.

#include <QString>
#include <filesystem>
#include <optional>

#include "core/language_choice.h"
#include "core/settings_location.h"

namespace kelvorn {

class UiServices;
class RandomSource;

struct AppEnvironment {
  // The program's folder: "Skins" lives here, and the settings file too when
  // the folder takes new files.
  std::filesystem::path AppDir;
  // Whether the program's folder takes new files; unset, the folder is asked
  // (root's writes go anywhere, so tests say it instead).
  std::optional<bool> AppDirWritable;
  // The user's configuration and data folders; unset, from the environment.
  std::optional<UserFolders> User;
  // Boxes, dialogs and the link opener; null means the real ones.
  UiServices* Ui = nullptr;
  // The source of combinations and promotional ticks; null means the clock.
  RandomSource* Random = nullptr;
  // The game's TCP port; tests running side by side use others.
  quint16 NetworkPort = 1024;
  // Where a host listens, dotted IPv4: every local address for the program;
  // tests may pick one loopback address.
  QString ListenAddress = QStringLiteral("0.0.0.0");
  // The locale variables the language follows when the player has not
  // chosen one; unset, the program's own environment. Tests speak English
  // whatever the machine's locale, unless they say otherwise.
  std::optional<language::Environment> Locale;
};

// The folder of the running program file.
std::filesystem::path ProgramDir();

}  // namespace kelvorn
