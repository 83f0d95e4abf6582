// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modes/daily_game.h"

#include <charconv>

#include "core/rules.h"

namespace kelvorn::modes {

namespace {

// Howard Hinnant's days-from-civil arithmetic: exact for every date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2 ? 1 : 0;
  // Division truncates towards zero, so negative years are shifted first to round down: year -1
  // gives (-1 - 399) / 400 = -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: April
  // gives 155 / 5 = 31.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 days make 400 years, and 719468 days lie between 0000-03-01 and 1970-01-01, which
  // therefore comes out as day 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::uint64_t Mix(std::uint64_t x) {
  // splitmix64's finaliser: every input bit reaches every output bit.
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// A stream of 64-bit words from a seed, and a uniform whole number below a
// bound from them by rejection, so no value is favoured.
class DayStream {
 public:
  explicit DayStream(std::uint64_t seed) : state_(seed) {}
  // The state is a plain counter. Multiplying by an odd number and Mix both map 64-bit words one
  // to one, so no word repeats until the counter wraps.
  std::uint64_t Word() { return Mix(state_++ * 0xD1B54A32D192ED03ULL); }
  int Below(int bound) {
    const auto b = static_cast<std::uint64_t>(bound);
    // The largest usable multiple of the bound; words from there up are drawn again. In 8 bits
    // with a bound of 10, it would be 255 - 5 = 250, and 250 to 255 would be rejected. The bound
    // must be above zero.
    const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % b);
    std::uint64_t w = Word();
    while (w >= limit) w = Word();
    return static_cast<int>(w % b);
  }

 private:
  std::uint64_t state_;
};

}  // namespace

std::int64_t DayNumber(const CivilDate& date) {
  return DaysFromCivil(date.year, static_cast<unsigned>(date.month), static_cast<unsigned>(date.day));
}

// Undoes DaysFromCivil step by step, again with years that start in March.
CivilDate DateOfDay(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days gathered so far before dividing by 365, so the last day of a leap year
  // does not spill into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Months 0 to 9 are March to December; 10 and 11 become January and February, which the next
  // line moves into the following year.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

CivilDate UtcDate(std::int64_t unixSeconds) {
  std::int64_t days = unixSeconds / 86400;
  // Rounds down before 1970: second -1 divides to day 0 with a negative remainder and must be day
  // -1, 1969-12-31.
  if (unixSeconds % 86400 < 0) --days;
  return DateOfDay(days);
}

std::string DateText(const CivilDate& date) {
  const auto pad = [](int v, int width) {
    std::string s = std::to_string(v);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
  };
  return pad(date.year, 4) + "-" + pad(date.month, 2) + "-" + pad(date.day, 2);
}

std::optional<CivilDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t len) -> std::optional<int> {
    int v = 0;
    for (std::size_t i = at; i < at + len; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      v = v * 10 + (text[i] - '0');
    }
    return v;
  };
  const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
  if (!y || !m || !d) return std::nullopt;
  // Not yet known to exist: 2026-02-30 passes the digit checks, but its day number converts back
  // to 2026-03-02 and so it is refused below.
  const CivilDate date{*y, *m, *d};
  // A day that does not exist comes back as another.
  if (*m < 1 || *m > 12 || *d < 1 || DateOfDay(DayNumber(date)) != date) return std::nullopt;
  return date;
}

// The constants, the order of mixing and the number of draws all decide the result; changing any
// of them gives the same day another combination.
std::vector<int> DailyCombination(const CivilDate& date, const BoardSize& size) {
  if (!IsValidGameSize(size.pegs, size.colors) || (!size.duplicates && size.colors < size.pegs)) return {};
  const std::uint64_t day = static_cast<std::uint64_t>(DayNumber(date));
  // Each property has its own bits, so different boards get different numbers: 4 pegs, 6 colours
  // and duplicates give 0x040601.
  const std::uint64_t board = static_cast<std::uint64_t>(size.pegs) << 16 |
                              static_cast<std::uint64_t>(size.colors) << 8 | (size.duplicates ? 1u : 0u);
  DayStream stream(Mix(Mix(day ^ 0x4B656C766F726E00ULL) ^ board));
  std::vector<int> code;
  if (size.duplicates) {
    for (int i = 0; i < size.pegs; ++i) code.push_back(stream.Below(size.colors) + 1);
    return code;
  }
  // The first pegs of a shuffle of the colours.
  std::vector<int> colors;
  for (int c = 1; c <= size.colors; ++c) colors.push_back(c);
  for (int i = 0; i < size.pegs; ++i) {
    // Picks among the colours not yet used: with 6 colours and i = 2, Below(4) puts j between 2
    // and 5. The size check above keeps the bound positive.
    const int j = i + stream.Below(size.colors - i);
    std::swap(colors[static_cast<std::size_t>(i)], colors[static_cast<std::size_t>(j)]);
    code.push_back(colors[static_cast<std::size_t>(i)]);
  }
  return code;
}

}  // namespace kelvorn::modes
