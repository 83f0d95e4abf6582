// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board_parts.h"

#include <algorithm>

namespace kelvorn::board {

namespace {

// Builds and queries the plain-data picture of the board. A Part names a place, OnBoard decides
// whether it exists for the picture's peg and colour counts, and FillOf, SetFill, InputOf and
// BoxOf ask it before they index an array. Places count from 1, so the Picture's arrays have one
// slot more than their maximum. PartsInDrawingOrder and PartAt walk the same parts in opposite
// directions, so a change to one order needs the mirrored change in the other.
int Pegs(const Picture& p) { return std::clamp(p.PegCount, 0, MaxPegs); }
int Colors(const Picture& p) { return std::clamp(p.ColorCount, 0, MaxColors); }

bool InRow(int row) { return row >= 1 && row <= RowCount; }

// The right and bottom edges are outside: Left 10 with Width 5 holds x from 10 to 14. Boxes that
// abut share no pixel, and an empty box holds no point.
bool Holds(const Rect& r, int x, int y) {
  return x >= r.Left && x < r.Left + r.Width && y >= r.Top && y < r.Top + r.Height;
}

}  // namespace

// The flags keep their false defaults, so on a new picture guess holes are targets while key holes
// and the reveal row take no input.
Picture NewPicture(int pegCount, int colorCount, Color picked) {
  Picture p;
  p.PegCount = std::clamp(pegCount, 0, MaxPegs);
  p.ColorCount = std::clamp(colorCount, 0, MaxColors);
  p.Picked = picked;
  p.Palette.fill(NoColor);
  for (int i = 1; i <= p.ColorCount; ++i) p.Palette[i] = PegPalette[i];
  for (auto& row : p.Guesses) row.fill(EmptyHoleColor);
  for (auto& row : p.Keys) row.fill(NoColor);
  p.Secret.fill(EmptyHoleColor);
  return p;
}

// Row counts only for guess and key holes; the other kinds ignore it. Shape3 is on the board even
// with no pegs and no colours.
bool OnBoard(const Picture& picture, const Part& part) {
  switch (part.Kind) {
    case PartKind::None:
      return false;
    case PartKind::Palette:
      return part.Column >= 1 && part.Column <= Colors(picture);
    case PartKind::Guess:
    case PartKind::Key:
      return InRow(part.Row) && part.Column >= 1 && part.Column <= Pegs(picture);
    case PartKind::Secret:
      return part.Column >= 1 && part.Column <= Pegs(picture);
    case PartKind::Shape3:
      return true;
  }
  return false;
}

Color FillOf(const Picture& picture, const Part& part) {
  if (!OnBoard(picture, part)) return NoColor;
  // The casts come after OnBoard because a negative row or column would turn into a huge index.
  const auto r = static_cast<std::size_t>(part.Row);
  const auto c = static_cast<std::size_t>(part.Column);
  switch (part.Kind) {
    case PartKind::Palette: return picture.Palette[c];
    case PartKind::Guess: return picture.Guesses[r][c];
    case PartKind::Key: return picture.Keys[r][c];
    case PartKind::Secret: return picture.Secret[c];
    case PartKind::Shape3: return picture.Picked;
    case PartKind::None: break;
  }
  return NoColor;
}

// Stores the colour as given without asking InputOf, so the caller decides whether the part may be
// painted now.
bool SetFill(Picture& picture, const Part& part, Color fill) {
  if (!OnBoard(picture, part)) return false;
  const auto r = static_cast<std::size_t>(part.Row);
  const auto c = static_cast<std::size_t>(part.Column);
  switch (part.Kind) {
    case PartKind::Palette: picture.Palette[c] = fill; break;
    case PartKind::Guess: picture.Guesses[r][c] = fill; break;
    case PartKind::Key: picture.Keys[r][c] = fill; break;
    case PartKind::Secret: picture.Secret[c] = fill; break;
    case PartKind::Shape3: picture.Picked = fill; break;
    case PartKind::None: return false;
  }
  return true;
}

Input InputOf(const Picture& picture, const Part& part) {
  if (!OnBoard(picture, part)) return Input::None;
  switch (part.Kind) {
    case PartKind::Palette: return Input::Source;
    // One flag switches the whole row, so a guess hole on the board is a source or a target and
    // never None.
    case PartKind::Guess: return picture.Sources[static_cast<std::size_t>(part.Row)] ? Input::Source : Input::Target;
    case PartKind::Key:
      return part.Column >= 1 && picture.KeyTargets[static_cast<std::size_t>(part.Row)] ? Input::Target : Input::None;
    case PartKind::Secret: return picture.SecretTargets ? Input::Target : Input::None;
    default: return Input::None;
  }
}

Color NextKeyPeg(Color key) {
  if (key == KeyBlack) return KeyRed;
  if (key == KeyRed) return NoColor;
  return KeyBlack;
}

Score KeysOf(const Picture& picture, int row) {
  Score keys{};
  for (int c = 1; c <= picture.PegCount; ++c) {
    // FillOf gives NoColor for a row or column off the board, so such a hole adds nothing. Black,
    // black, red and an empty hole score Blacks 2, Reds 1.
    const Color key = FillOf(picture, KeyHole(row, c));
    keys.Blacks += key == KeyBlack;
    keys.Reds += key == KeyRed;
  }
  return keys;
}

Rect BoxOf(const BoardLayout& layout, const Picture& picture, const Part& part) {
  if (!OnBoard(picture, part)) return {};
  const auto r = static_cast<std::size_t>(part.Row);
  const auto c = static_cast<std::size_t>(part.Column);
  switch (part.Kind) {
    case PartKind::Palette: return layout.PaletteShapes[c];
    case PartKind::Guess: return layout.GuessHoles[r][c];
    case PartKind::Key: return layout.KeyHoles[r][c];
    case PartKind::Secret: return layout.SecretShapes[c];
    case PartKind::Shape3: return layout.Shape3;
    case PartKind::None: break;
  }
  return {};
}

std::vector<Part> PartsInDrawingOrder(const Picture& picture) {
  std::vector<Part> parts;
  const int pegs = Pegs(picture);
  // With 4 pegs, 6 colours and 12 rows this is 6 + 96 + 4 + 1 = 107 parts.
  parts.reserve(static_cast<std::size_t>(Colors(picture) + 2 * RowCount * pegs + pegs + 1));
  for (int p = 1; p <= Colors(picture); ++p) parts.push_back(Disc(p));
  for (int r = 1; r <= RowCount; ++r)
    for (int c = 1; c <= pegs; ++c) {
      parts.push_back(Hole(r, c));
      parts.push_back(KeyHole(r, c));
    }
  for (int c = 1; c <= pegs; ++c) parts.push_back(SecretShape(c));
  parts.push_back(PickedIndicator());
  return parts;
}

Part PartAt(const BoardLayout& layout, const Picture& picture, int x, int y) {
  // Uppermost first, as drawn.
  if (Holds(layout.Shape3, x, y)) return PickedIndicator();
  const int pegs = Pegs(picture);
  for (int c = pegs; c >= 1; --c)
    if (Holds(layout.SecretShapes[static_cast<std::size_t>(c)], x, y)) return SecretShape(c);
  for (int r = RowCount; r >= 1; --r)
    for (int c = pegs; c >= 1; --c) {
      const auto rr = static_cast<std::size_t>(r);
      const auto cc = static_cast<std::size_t>(c);
      // The key hole is tested before the guess hole of the same column because it is drawn after
      // it.
      if (Holds(layout.KeyHoles[rr][cc], x, y)) return KeyHole(r, c);
      if (Holds(layout.GuessHoles[rr][cc], x, y)) return Hole(r, c);
    }
  for (int p = Colors(picture); p >= 1; --p)
    if (Holds(layout.PaletteShapes[static_cast<std::size_t>(p)], x, y)) return Disc(p);
  // OnBoard refuses kind None, so a miss can go straight to FillOf, InputOf or BoxOf.
  return {};
}

}  // namespace kelvorn::board
