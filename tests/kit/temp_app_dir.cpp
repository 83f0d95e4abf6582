/*
 * Gives a test a throwaway folder to lay files out in, and makes bitmap bytes to put there. The
 * file methods join their argument to the folder's path, so it must be relative: an absolute one
 * would replace the folder. Bytes go out and come back in binary mode, so line ends are not
 * translated on Windows. MakeBmp24 touches no disk; its result is handed to Write when a file is
 * needed.
 */
#include "kit/temp_app_dir.h"

#include <fstream>
#include <iterator>

#include "core/file_lookup.h"
#include "core/settings.h"

namespace kelvorn::test {

namespace fs = std::filesystem;

TempAppDir::TempAppDir() = default;

fs::path TempAppDir::Path() const { return Utf8ToPath(dir_.path().toStdString()); }

fs::path TempAppDir::SettingsPath() const { return settings::SettingsPath(Path()); }

fs::path TempAppDir::Write(const fs::path& relative, std::string_view bytes) const {
  const fs::path full = Path() / relative;
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return full;
}

// A missing file reads as an empty string; Exists tells it from an empty one.
std::string TempAppDir::Read(const fs::path& relative) const {
  std::ifstream in(Path() / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path TempAppDir::MakeDir(const fs::path& relative) const {
  const fs::path full = Path() / relative;
  fs::create_directories(full);
  return full;
}

bool TempAppDir::Exists(const fs::path& relative) const { return fs::exists(Path() / relative); }

namespace {
void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, unsigned v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}
}  // namespace

std::string MakeBmp24(int width, int height, unsigned color) {
  // Rows are padded to a multiple of four bytes: a width of 3 needs 9 bytes and takes 12.
  const unsigned rowBytes = (static_cast<unsigned>(width) * 3 + 3) & ~3u;
  const unsigned pixelBytes = rowBytes * static_cast<unsigned>(height);
  std::string s = "BM";
  // The pixels start after 54 bytes, a 14-byte file header and a 40-byte information header.
  Put32(s, 54 + pixelBytes);
  Put32(s, 0);
  Put32(s, 54);
  Put32(s, 40);
  Put32(s, static_cast<unsigned>(width));
  Put32(s, static_cast<unsigned>(height));
  Put16(s, 1);
  Put16(s, 24);
  Put32(s, 0);
  Put32(s, pixelBytes);
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, 0);
  Put32(s, 0);
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      row += static_cast<char>((color >> 16) & 0xFF);  // blue
      row += static_cast<char>((color >> 8) & 0xFF);   // green
      row += static_cast<char>(color & 0xFF);          // red
    }
    row.resize(rowBytes, '\0');
    s += row;
  }
  return s;
}

}  // namespace kelvorn::test
