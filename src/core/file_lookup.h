// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File and folder names are matched without regard to letter case, as on the
// system the game's skins and settings came from: "skins\base\Kexec.bmp" must
// find "Skins/base/kexec.bmp" on a case-sensitive file system too.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvorn {

// The path as it exists on disk, each component matched without regard to
// case where the exact spelling is missing; nullopt when nothing matches.
std::optional<std::filesystem::path> FindPath(const std::filesystem::path& path);

bool FileExists(const std::filesystem::path& path);

// The whole of a regular file, read at its exact path; nullopt when it is
// missing, not a regular file or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);
bool DirectoryExists(const std::filesystem::path& path);

// Windows' read-only attribute on a file; never set on other systems, whose
// permission bits the system itself enforces.
bool HasReadOnlyAttribute(const std::filesystem::path& path);

// A path of the game is text; in memory it is UTF-8.
std::string PathToUtf8(const std::filesystem::path& path);
std::filesystem::path Utf8ToPath(std::string_view text);

// Joins a relative path written with backslashes (as the game's defaults are)
// onto base, component by component.
std::filesystem::path JoinWindowsRelative(const std::filesystem::path& base, std::string_view relative);

// Letters a to z to capitals; every other byte unchanged.
std::string UpperAscii(std::string_view text);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

}  // namespace kelvorn
