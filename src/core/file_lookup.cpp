// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_lookup.h"

#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelvorn {

namespace fs = std::filesystem;

// Finds and reads files whose names may differ in letter case from the spelling asked for.
// FindPath does the matching, and FileExists and DirectoryExists go through it, but ReadFileBytes
// opens exactly the path given, so a caller unsure of the case must pass it FindPath's result.
// Filesystem queries report through error codes, so a failed one ends as nullopt or false, not as
// an exception.
std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperAscii(a) == UpperAscii(b);
}

std::string PathToUtf8(const fs::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

fs::path Utf8ToPath(std::string_view text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

fs::path JoinWindowsRelative(const fs::path& base, std::string_view relative) {
  fs::path out = base;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = relative.size();
    // Empty pieces are skipped, so a leading, doubled or trailing separator adds nothing and a
    // leading one cannot replace base.
    if (end > start) out /= Utf8ToPath(relative.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::optional<fs::path> FindPath(const fs::path& path) {
  std::error_code ec;
  if (path.empty()) return std::nullopt;
  if (fs::exists(path, ec)) return path;
  // Walk from the root, repairing the case of each component that is missing.
  fs::path found = path.root_path();
  for (const fs::path& part : path.relative_path()) {
    if (part == "." || part.empty()) continue;
    if (part == "..") {
      // Drops the last component as text, without following symbolic links.
      found = found.parent_path();
      continue;
    }
    fs::path exact = found / part;
    if (fs::exists(exact, ec)) {
      found = std::move(exact);
      continue;
    }
    // A relative path starts with found empty, which cannot be listed, so the current directory is
    // listed instead. The match is still joined to found, which keeps the result free of a leading
    // dot.
    const fs::path dir = found.empty() ? fs::path(".") : found;
    const std::string wanted = UpperAscii(PathToUtf8(part));
    std::optional<fs::path> match;
    // The first match in directory order wins, and that order is unspecified when two names differ
    // only in case. A directory that cannot be listed gives no match.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (UpperAscii(PathToUtf8(it->path().filename())) == wanted) {
        match = found / it->path().filename();
        break;
      }
    }
    if (!match) return std::nullopt;
    found = std::move(*match);
  }
  return found;
}

bool HasReadOnlyAttribute(const fs::path& path) {
#ifdef _WIN32
  // The failure value has every bit set, so without the first test a missing file would pass for
  // read-only.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
#else
  (void)path;
  return false;
#endif
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  const auto found = FindPath(path);
  return found && fs::is_regular_file(*found, ec);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  // Opened at its end so that tellg gives the size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  in.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A short read gives nullopt, not a partial buffer; an empty file gives an empty vector.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

bool DirectoryExists(const fs::path& path) {
  std::error_code ec;
  const auto found = FindPath(path);
  return found && fs::is_directory(*found, ec);
}

}  // namespace kelvorn
