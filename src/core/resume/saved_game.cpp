// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/resume/saved_game.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "core/file_lookup.h"
#include "core/rules.h"

namespace kelvorn::resume {

namespace fs = std::filesystem;

namespace {

// Turns a game in progress into lines of text and back, and keeps that text in a file. Format and
// Parse follow the same fixed line order, so a change to one needs the matching change in the
// other. Read checks presence and size, then Parse splits the lines into words, checks their shape
// and lets Consistent test the result against the rules, rescoring every row. Write goes through a
// temporary file and a rename. Failures are reported as a status or as false.
constexpr std::string_view Head = "KELVORN GAME";
// Larger than any whole line of a valid file: a longer file is damage.
constexpr std::size_t MaxFileSize = 4096;
// A week of play; more is damage rather than a game.
constexpr std::int64_t MaxElapsedMs = 7LL * 24 * 60 * 60 * 1000;

// Runs of spaces count as one separator, and a blank line gives an empty list. The words are views
// into the line, so the text must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<std::int64_t> Number(std::string_view word) {
  // Eighteen digits always fit in 64 bits, so the conversion below cannot overflow and its result
  // needs no check.
  if (word.empty() || word.size() > 18) return std::nullopt;
  for (const char c : word)
    if (c < '0' || c > '9') return std::nullopt;
  std::int64_t v = 0;
  std::from_chars(word.data(), word.data() + word.size(), v);
  return v;
}

// The numbers of words[from, from + count), or nullopt.
std::optional<std::vector<int>> Numbers(const std::vector<std::string_view>& words, std::size_t from,
                                        std::size_t count) {
  if (from + count > words.size()) return std::nullopt;
  std::vector<int> out;
  for (std::size_t i = from; i < from + count; ++i) {
    const auto n = Number(words[i]);
    // The bound keeps the cast to int exact; the narrower ranges are tested later.
    if (!n || *n > 1000) return std::nullopt;
    out.push_back(static_cast<int>(*n));
  }
  return out;
}

std::string Join(const std::vector<int>& values) {
  std::string out;
  // Each number brings its own leading space, so an empty list adds nothing after its keyword.
  for (const int v : values) out += " " + std::to_string(v);
  return out;
}

// The index must already be in range: Consistent tests it before calling.
Color HoleColor(int index) { return index == 0 ? EmptyHoleColor : PegPalette[static_cast<std::size_t>(index)]; }

// A game these rules can have: the board size, the combination, every
// row's keys as the combination gives them, none of them a win.
bool Consistent(const SavedGame& g) {
  if (!IsValidGameSize(g.PegCount, g.ColorCount)) return false;
  // Without duplicates each peg needs a colour of its own, so 8 pegs cannot be filled from 6
  // colours.
  if (!g.Duplicates && g.ColorCount < g.PegCount) return false;
  for (const int s : g.Secret)
    if (s < 1 || s > g.ColorCount) return false;
  if (!g.Duplicates) {
    std::vector<int> sorted = g.Secret;
    // adjacent_find sees only neighbours, so equal values must be brought together first: 3 1 3
    // becomes 1 3 3. A copy is sorted because the order of the secret matters.
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
  }
  if (g.Rows.size() >= static_cast<std::size_t>(RowCount)) return false;
  std::vector<Color> secret;
  for (const int s : g.Secret) secret.push_back(PegPalette[static_cast<std::size_t>(s)]);
  for (const SavedRow& row : g.Rows) {
    std::vector<Color> guess;
    for (const int p : row.Pegs) {
      // Guesses may hold 0 for a hole and any palette colour, while the secret is held to 1 to
      // ColorCount.
      if (p < 0 || p > MaxColors) return false;
      guess.push_back(HoleColor(p));
    }
    const Score score = ScoreGuess(guess, secret);
    if (score.Blacks != row.Blacks || score.Reds != row.Reds || IsWin(score, g.PegCount)) return false;
  }
  for (const int p : g.Current)
    if (p < 0 || p > MaxColors) return false;
  int last = 0;
  for (const int r : g.Revealed) {
    // Starting last at 0 lets one comparison refuse zero, repeats and wrong order: 2 5 passes, 2 2
    // and 5 2 do not.
    if (r <= last || r > g.PegCount) return false;
    last = r;
  }
  return g.ElapsedMs >= 0 && g.ElapsedMs <= MaxElapsedMs;
}

// Writes the file and waits until the disk has it, so that the rename
// after it never puts a file the disk has not got in place of the last save
// (a power cut between the two).
bool WriteThrough(const fs::path& path, const std::string& text) {
#ifdef _WIN32
  FILE* file = _wfopen(path.c_str(), L"wb");
#else
  FILE* file = std::fopen(path.c_str(), "wb");
#endif
  if (!file) return false;
  // The flush hands the library's buffer to the system; the disk sync below covers only what has
  // arrived there.
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
#ifdef _WIN32
  ok = ok && _commit(_fileno(file)) == 0;
#else
  ok = ok && fsync(fileno(file)) == 0;
#endif
  // fclose stands first so that the file is closed even after an earlier failure.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

fs::path SavePathBeside(const fs::path& settingsFile) { return settingsFile.parent_path() / FileName; }

// Nothing is checked here: a game that breaks the rules is written all the same, and Parse turns
// it down.
std::string Format(const SavedGame& g) {
  std::string out = std::string(Head) + " " + std::to_string(FormatVersion) + "\n";
  out += "SIZE " + std::to_string(g.PegCount) + " " + std::to_string(g.ColorCount) + " " + (g.Duplicates ? "1" : "0") +
         "\n";
  out += "SECRET" + Join(g.Secret) + "\n";
  for (const SavedRow& row : g.Rows)
    out += "ROW" + Join(row.Pegs) + " KEYS " + std::to_string(row.Blacks) + " " + std::to_string(row.Reds) + "\n";
  out += "CURRENT" + Join(g.Current) + "\n";
  out += std::string("HINTS ") + (g.Assisted ? "1" : "0") + " REVEALED" + Join(g.Revealed) + "\n";
  out += "TIME " + std::to_string(g.ElapsedMs) + "\n";
  out += "END\n";
  return out;
}

ReadResult Parse(std::string_view text) {
  const ReadResult damaged{ReadStatus::Damaged, std::nullopt};
  if (text.size() > MaxFileSize) return damaged;
  std::vector<std::vector<std::string_view>> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t stop = text.find('\n', start);
    // Every line, the last too, ends with its LF: one without was cut short.
    if (stop == std::string_view::npos) return damaged;
    std::string_view line = text.substr(start, stop - start);
    // Lines ended by CR LF are accepted too.
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(Words(line));
    start = stop + 1;
  }
  if (lines.empty()) return damaged;
  const auto& head = lines[0];
  if (head.size() != 3 || head[0] != "KELVORN" || head[1] != "GAME") return damaged;
  const auto version = Number(head[2]);
  if (!version) return damaged;
  // Decided before any other line is looked at, so a later format with different lines is not
  // reported as damage.
  if (*version > FormatVersion) return {ReadStatus::FutureVersion, std::nullopt};
  if (*version < 1) return damaged;

  SavedGame g;
  std::size_t i = 1;
  // Also guards the index: once it returns true, lines[i] exists and has a first word, which the
  // conditions after it rely on.
  const auto at = [&](std::string_view word) { return i < lines.size() && !lines[i].empty() && lines[i][0] == word; };
  if (!at("SIZE") || lines[i].size() != 4) return damaged;
  const auto size = Numbers(lines[i], 1, 3);
  if (!size || (*size)[2] > 1) return damaged;
  g.PegCount = (*size)[0];
  g.ColorCount = (*size)[1];
  g.Duplicates = (*size)[2] == 1;
  // The peg count sets the expected word counts below, so it is bounded first; Consistent applies
  // the full size rule.
  if (g.PegCount < 1 || g.PegCount > MaxPegs) return {ReadStatus::Mismatched, std::nullopt};
  const auto pegs = static_cast<std::size_t>(g.PegCount);
  ++i;
  if (!at("SECRET") || lines[i].size() != pegs + 1) return damaged;
  const auto secret = Numbers(lines[i], 1, pegs);
  if (!secret) return damaged;
  g.Secret = *secret;
  ++i;
  while (at("ROW")) {
    const auto& w = lines[i];
    // With 4 pegs a row has 8 words: ROW, the pegs at 1 to 4, KEYS at 5 and its two numbers at 6
    // and 7.
    if (w.size() != pegs + 4 || w[pegs + 1] != "KEYS") return damaged;
    const auto row = Numbers(w, 1, pegs);
    const auto keys = Numbers(w, pegs + 2, 2);
    if (!row || !keys) return damaged;
    g.Rows.push_back({*row, (*keys)[0], (*keys)[1]});
    ++i;
  }
  if (!at("CURRENT") || lines[i].size() != pegs + 1) return damaged;
  const auto current = Numbers(lines[i], 1, pegs);
  if (!current) return damaged;
  g.Current = *current;
  ++i;
  // REVEALED may have no numbers after it, so three words are enough.
  if (!at("HINTS") || lines[i].size() < 3 || lines[i][2] != "REVEALED") return damaged;
  const auto hints = Numbers(lines[i], 1, 1);
  const auto revealed = Numbers(lines[i], 3, lines[i].size() - 3);
  if (!hints || (*hints)[0] > 1 || !revealed) return damaged;
  g.Assisted = (*hints)[0] == 1;
  g.Revealed = *revealed;
  ++i;
  if (!at("TIME") || lines[i].size() != 2) return damaged;
  // Read with Number, since Numbers refuses values above 1000 and a time such as 83000 is
  // ordinary.
  const auto elapsed = Number(lines[i][1]);
  if (!elapsed) return damaged;
  g.ElapsedMs = *elapsed;
  ++i;
  // END must be the last line; anything after it is damage.
  if (!at("END") || lines[i].size() != 1 || i + 1 != lines.size()) return damaged;
  if (!Consistent(g)) return {ReadStatus::Mismatched, std::nullopt};
  return {ReadStatus::Ok, std::move(g)};
}

ReadResult Read(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return {ReadStatus::Missing, std::nullopt};
  // file_size runs before ec is tested, so a failed query counts as damage as well.
  if (fs::file_size(path, ec) > MaxFileSize || ec) return {ReadStatus::Damaged, std::nullopt};
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return {ReadStatus::Damaged, std::nullopt};
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool Write(const fs::path& path, const SavedGame& game) {
  const std::string text = Format(game);
  fs::path temp = path;
  // Appended to the full name, which keeps the temporary file in the same directory for the
  // rename.
  temp += ".tmp";
  std::error_code ec;
  if (!WriteThrough(temp, text)) {
    fs::remove(temp, ec);
    return false;
  }
  // Replaces the previous save in one step, on Windows too.
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool Remove(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  // Asks what is left instead of using remove's result, which is also false when there was no file
  // to begin with.
  return !fs::exists(path, ec);
}

}  // namespace kelvorn::resume
