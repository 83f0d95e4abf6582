// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A skin's optional description, "Skin.ini" in the skin's folder (Windows
// profile format). Its section PANELS asks the game to draw the panels under
// the palette, the guess holes and the key holes itself, wherever the layout
// puts them at the window's size:
//
//   [PANELS]
//   Palette=#RRGGBB   fill under the palette discs
//   Guesses=#RRGGBB   fill under the guess holes and the reveal row
//   Keys=#RRGGBB      fill under the key holes
//   Border=#RRGGBB    outline of the three panels
//   Radius=N          corner radius in pixels (optional, 0 when absent)
//   Pegs=shaded|flat  the pegs' style (optional, flat when absent)
//
// A skin without the file, or whose file lacks a colour or spells one
// wrongly, has no panels: its background is shown as it is. The pegs' style
// stands on its own: a file without colours may still shade the pegs.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvorn {

inline constexpr std::string_view SkinDescriptionFile = "Skin.ini";
inline constexpr std::string_view PanelsSection = "PANELS";

struct PanelColor {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const PanelColor&, const PanelColor&) = default;
};

struct PanelStyle {
  PanelColor Palette;
  PanelColor Guesses;
  PanelColor Keys;
  PanelColor Border;
  int Radius = 0;
  friend bool operator==(const PanelStyle&, const PanelStyle&) = default;
};

// Larger radii are cut to this; a panel's own size cuts them further.
inline constexpr int MaxPanelRadius = 64;

enum class PegStyle { Flat, Shaded };

// The pegs' style that the "Skin.ini" in skinFolder asks for: Shaded for
// "Pegs=shaded" (in any case), Flat without the file, the key or any other
// value.
PegStyle ReadPegStyle(const std::filesystem::path& skinFolder);

// "#RRGGBB", six hexadecimal digits in either case; nullopt otherwise.
std::optional<PanelColor> ParsePanelColor(std::string_view text);

// The panels asked for by the "Skin.ini" in skinFolder (its name matched
// without regard to case); nullopt when there is none or it is incomplete.
// A Radius that is not a whole number, or is negative, counts as 0.
std::optional<PanelStyle> ReadSkinDescription(const std::filesystem::path& skinFolder);

}  // namespace kelvorn
