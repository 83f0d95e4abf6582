// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/profile_file.h"

#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "core/file_lookup.h"
#include "core/text_codec.h"

namespace kelvorn {

namespace fs = std::filesystem;

namespace {

struct Line {
  std::string text;  // without its line end
  std::string end;   // "\r\n", "\n" or "" for the last line
};

std::optional<std::string> ReadAll(const fs::path& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// A line ends at CR LF, at LF or at a lone CR, as Windows reads the file.
std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t stop = text.find_first_of("\r\n", start);
    if (stop == std::string::npos) {
      lines.push_back({text.substr(start), ""});
      break;
    }
    const bool crlf = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
    const std::size_t endSize = crlf ? 2 : 1;
    lines.push_back({text.substr(start, stop - start), text.substr(stop, endSize)});
    start = stop + endSize;
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  const char* ws = " \t\r";
  const auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// The section named by a "[name]" line, or nullopt for any other line. The
// name runs to the line's last ']', as Windows reads it, so a name holding
// ']' reads back as it was written.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const auto close = t.rfind(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// Splits "key=value"; nullopt for a line without '='.
struct KeyValue {
  std::string_view key;
  std::string_view value;
};
std::optional<KeyValue> SplitKey(std::string_view line) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyValue{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

bool IsComment(std::string_view line) {
  const std::string_view t = Trim(line);
  return !t.empty() && t.front() == ';';
}

// The file a path names, through any symbolic links: a link stays a link
// and its target gets the new text.
fs::path ThroughLinks(fs::path path) {
  constexpr int MaxLinks = 40;  // as the system gives up on a loop
  for (int i = 0; i < MaxLinks; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) break;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// A UTF-8 byte-order mark that some editors put at a file's start: skipped
// on reading and kept on writing. Such a file holds UTF-8 text.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

struct Contents {
  bool utf8 = false;  // the file starts with Utf8Mark, which `text` lacks
  std::string text;
};

Contents SplitMark(std::string text) {
  if (text.starts_with(Utf8Mark)) return {true, text.substr(Utf8Mark.size())};
  return {false, std::move(text)};
}

// A default is given without its trailing blanks, as Windows gives it.
std::string DefaultOf(std::string_view value) {
  const auto end = value.find_last_not_of(' ');
  return std::string(value.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Writes the text beside the file and moves it over the file, so that a
// failed write never leaves half a file. The new file takes the old one's
// mode; false, with nothing changed, when the system refuses any step.
bool ReplaceFile(const fs::path& target, const std::string& text, std::optional<fs::perms> mode) {
  fs::path temp = target;
  temp += ".tmp";
  std::error_code ec;
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    if (mode) fs::permissions(temp, *mode, ec);
    if (!ec) {
      file.write(text.data(), static_cast<std::streamsize>(text.size()));
      file.flush();
    }
    if (ec || !file) {
      file.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  const auto found = FindPath(path_);
  const auto bytes = found ? ReadAll(*found) : std::nullopt;
  if (!bytes) return DefaultOf(defaultValue);
  const Contents file = SplitMark(*bytes);
  const std::string wantSection = file.utf8 ? std::string(section) : Utf8ToCp1252(section);
  const std::string wantKey = file.utf8 ? std::string(key) : Utf8ToCp1252(key);
  bool inSection = false;
  for (const Line& line : SplitLines(file.text)) {
    if (auto name = SectionName(line.text)) {
      // Only the first occurrence of a section counts, as for writes.
      if (inSection) break;
      inSection = EqualsIgnoreAsciiCase(*name, wantSection);
      continue;
    }
    if (!inSection || IsComment(line.text)) continue;
    if (auto kv = SplitKey(line.text); kv && EqualsIgnoreAsciiCase(kv->key, wantKey)) {
      std::string_view value = kv->value;
      // A value in matching quotes is read without them, as Windows does.
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
      value = value.substr(0, MaxValueLength);
      return file.utf8 ? std::string(value) : Cp1252ToUtf8(value);
    }
  }
  return DefaultOf(defaultValue);
}

void ProfileFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string failure = "Unable to write to " + PathToUtf8(path_);
  const auto found = FindPath(path_);
  const fs::path target = ThroughLinks(found ? *found : path_);
  std::vector<Line> lines;
  bool utf8 = false;
  std::optional<fs::perms> mode;
  std::error_code ec;
  if (fs::exists(target, ec)) {
    auto text = ReadAll(target);
    if (!text) throw ProfileWriteError(failure);
    // Windows' read-only attribute refuses writes to everyone, the
    // administrator too, as the system's own profile functions do.
    if (HasReadOnlyAttribute(target)) throw ProfileWriteError(failure);
    // The replacement must not write what the file itself refuses: opening
    // it for appending (and writing nothing) asks the system.
    if (!std::ofstream(target, std::ios::binary | std::ios::app)) throw ProfileWriteError(failure);
    mode = fs::status(target, ec).permissions();
    if (ec) throw ProfileWriteError(failure);
    Contents contents = SplitMark(std::move(*text));
    utf8 = contents.utf8;
    lines = SplitLines(contents.text);
  }
  // The file's own text: UTF-8 after a byte-order mark, else code page 1252.
  const auto encode = [utf8](std::string_view s) { return utf8 ? std::string(s) : Utf8ToCp1252(s); };
  const std::string ansiSection = encode(section);
  const std::string ansiKey = encode(key);
  std::string ansiValue = encode(value);
  // A line break would split the value into a line of its own (and could
  // forge another key): the file format cannot hold one.
  for (char& c : ansiValue)
    if (c == '\r' || c == '\n') c = ' ';
  const std::string newLine = ansiKey + "=" + ansiValue;
  std::string lineEnd = "\r\n";
  for (const Line& l : lines)
    if (!l.end.empty()) {
      lineEnd = l.end;
      break;
    }

  // Find the section and, inside it, the key or the last key-bearing line.
  std::optional<std::size_t> sectionLine, keyLine, lastContent;
  std::string storedKey;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (auto name = SectionName(lines[i].text)) {
      if (sectionLine) break;
      if (EqualsIgnoreAsciiCase(*name, ansiSection)) {
        sectionLine = i;
        lastContent = i;
      }
      continue;
    }
    if (!sectionLine) continue;
    if (!Trim(lines[i].text).empty()) lastContent = i;
    if (IsComment(lines[i].text)) continue;
    if (auto kv = SplitKey(lines[i].text); kv && EqualsIgnoreAsciiCase(kv->key, ansiKey)) {
      keyLine = i;
      storedKey = kv->key;
      break;
    }
  }

  if (keyLine) {
    // The key keeps the spelling the file has for it.
    lines[*keyLine].text = storedKey + "=" + ansiValue;
  } else if (sectionLine) {
    const std::size_t at = *lastContent;
    // The new line takes the end of the line it follows, which that line
    // already had before the same next line: a lone CR can then never meet
    // a following LF and turn into one CR LF, which would swallow a line.
    if (lines[at].end.empty()) lines[at].end = lineEnd;
    const std::string end = lines[at].end;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at + 1), Line{newLine, end});
  } else {
    // The section goes right after the last line, as Windows adds it.
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = lineEnd;
    lines.push_back({"[" + ansiSection + "]", lineEnd});
    lines.push_back({newLine, lineEnd});
  }

  std::string out = utf8 ? std::string(Utf8Mark) : std::string();
  for (const Line& l : lines) out += l.text + l.end;

  if (!ReplaceFile(target, out, mode)) throw ProfileWriteError(failure);
}

}  // namespace kelvorn
