// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio driver of a test. The player starts SDL's audio at every open and
// stops it at every close, and SDL reads its driver from the environment each
// time, so a test may pick a driver for its own players.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace kelvorn::test {

// Sets an environment variable for a scope and restores it after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(name, value.c_str());
  }
  ~ScopedEnv() { Set(name_, old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Null unsets.
  static void Set(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value ? value : "");
#else
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
#endif
  }

  const char* name_;
  std::optional<std::string> old_;
};

// SDL's disk driver: everything mixed is written to one file, in real time.
class DiskAudio {
 public:
  explicit DiskAudio(std::filesystem::path file)
      : file_(std::move(file)), driver_("SDL_AUDIODRIVER", "disk"), output_("SDL_DISKAUDIOFILE", file_.string()) {}

  std::uintmax_t Size() const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file_, ec);
    return ec ? 0 : size;
  }
  // The output from a byte offset on.
  std::string From(std::uintmax_t offset) const {
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path file_;
  ScopedEnv driver_;
  ScopedEnv output_;
};

inline bool IsSilent(const std::string& samples) {
  return samples.find_first_not_of('\0') == std::string::npos;
}

}  // namespace kelvorn::test
