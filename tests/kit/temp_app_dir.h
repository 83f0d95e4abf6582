#pragma once
// A temporary program folder: the settings file, "Skins" and any files a test
// lays out live here, and vanish with it.

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvorn::test {

class TempAppDir {
 public:
  TempAppDir();
  std::filesystem::path Path() const;
  // The settings file of this folder.
  std::filesystem::path SettingsPath() const;
  // Writes a file below the folder (creating folders), returns its path.
  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const;
  std::string Read(const std::filesystem::path& relative) const;
  std::filesystem::path MakeDir(const std::filesystem::path& relative) const;
  bool Exists(const std::filesystem::path& relative) const;

 private:
  QTemporaryDir dir_;
};

// A small 24-bit Windows bitmap of one colour (0x00BBGGRR), as file bytes.
std::string MakeBmp24(int width, int height, unsigned color = 0x00808080);

}  // namespace kelvorn::test
