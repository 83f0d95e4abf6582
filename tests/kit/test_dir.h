// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one temporary folder of the tests: a program folder (the settings
// file, "Skins" and whatever a test lays out) that vanishes with it. Plain
// C++, so the core's tests use it too.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "core/settings.h"

namespace kelvorn::test {

class TestDir {
 public:
  TestDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    // A name nobody holds: create_directory says whether it made it.
    do {
      path_ = base / ("kelvorn-test-" + std::to_string(rd()) + std::to_string(rd()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TestDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The settings file of this folder.
  std::filesystem::path SettingsPath() const { return settings::SettingsPath(path_); }

  // Writes a file below the folder (creating folders), returns its path.
  std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const {
    const auto full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
  }
  std::string Read(const std::filesystem::path& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path MakeDir(const std::filesystem::path& relative) const {
    const auto full = path_ / relative;
    std::filesystem::create_directories(full);
    return full;
  }
  bool Exists(const std::filesystem::path& relative) const { return std::filesystem::exists(path_ / relative); }

 private:
  std::filesystem::path path_;
};

}  // namespace kelvorn::test
