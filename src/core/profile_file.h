// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Windows profile (INI) file: "[SECTION]" lines with "KEY=value" lines
// below them, each line ended by CR LF, LF or a lone CR. Section and key
// names match without regard to case; of a section that appears twice only
// the first counts; a missing file, section or key yields the caller's
// default, without its trailing blanks; values are read up to 1023
// characters; a section name runs to its line's last ']'. Nothing is cached:
// every read goes to the file and every write is made in it at once. The
// file's text is code page 1252, or UTF-8 when the file starts with a UTF-8
// byte-order mark (skipped on reading, kept on writing); the strings passed
// in and out are UTF-8.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvorn {

class ProfileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ProfileFile {
 public:
  static constexpr std::size_t MaxValueLength = 1023;

  explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

  // Replaces the key's value in place (the key keeps its stored spelling),
  // or adds the key at the end of its section (with the line end of the line
  // before it), or adds the section with the key right after the file's last
  // line; every other line stays byte for byte as it was. The new
  // text is written beside the file and then moved over it, so a failed
  // write never leaves half a file; the file keeps its mode, and a symbolic
  // link stays a link whose target gets the text. A file the user may not
  // write stays as it was. Throws ProfileWriteError("Unable to write to
  // <path>").
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::filesystem::path path_;
};

}  // namespace kelvorn
