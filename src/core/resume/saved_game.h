// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single player's game in progress, kept in a file of its own beside the
// settings file ("Kelvorn.sav"), so that the next start continues it. The
// file is a few lines of text:
//
//   KELVORN GAME 1            the head and the format's version
//   SIZE 8 12 1               pegs, colours, duplicates (1 or 0)
//   SECRET 3 1 12 ...         the combination, palette indexes
//   ROW 1 2 3 ... KEYS 2 1    one line per scored row: the guess, its keys
//   CURRENT 0 5 0 ...         the current row's pegs (0 an empty hole)
//   HINTS 1 REVEALED 2 5      whether a hint was used; the pegs revealed
//   TIME 83000                the game's elapsed time, in milliseconds
//   END
//
// A file that does not read back whole (damaged, cut short, of a later
// version, or naming rows whose keys the combination would not give) is no
// game at all: the program starts a new one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvorn::resume {

inline constexpr std::string_view FileName = "Kelvorn.sav";
inline constexpr int FormatVersion = 1;

struct SavedRow {
  std::vector<int> Pegs;  // palette indexes, column 1 first
  int Blacks = 0;
  int Reds = 0;
  friend bool operator==(const SavedRow&, const SavedRow&) = default;
};

struct SavedGame {
  int PegCount = 8;
  int ColorCount = 12;
  bool Duplicates = true;
  std::vector<int> Secret;      // palette indexes 1 to ColorCount
  std::vector<SavedRow> Rows;   // scored, none of them a win; at most 11
  std::vector<int> Current;     // 0 for an empty hole, else 1 to 12
  bool Assisted = false;
  std::vector<int> Revealed;    // positions 1 to PegCount, ascending
  std::int64_t ElapsedMs = 0;
  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

enum class ReadStatus {
  Ok,
  Missing,        // no file: nothing to say
  Damaged,        // not the format, or cut short
  FutureVersion,  // written by a later program
  Mismatched,     // well formed, but not a game these rules can have
};

struct ReadResult {
  ReadStatus Status = ReadStatus::Missing;
  std::optional<SavedGame> Game;
};

// The saved game's file, beside the settings file.
std::filesystem::path SavePathBeside(const std::filesystem::path& settingsFile);

std::string Format(const SavedGame& game);
// Parse never throws; only Ok carries a game.
ReadResult Parse(std::string_view text);

ReadResult Read(const std::filesystem::path& path);
// Written beside the file and moved over it, so a write cut short leaves the
// previous save whole. False, with the previous file kept, on any failure.
bool Write(const std::filesystem::path& path, const SavedGame& game);
// No game to continue any more; true when no file is left.
bool Remove(const std::filesystem::path& path);

}  // namespace kelvorn::resume
