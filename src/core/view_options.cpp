// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view_options.h"

#include "core/settings.h"

namespace kelvorn::view {

Options ReadOptions(const ProfileFile& file) {
  Options options;
  for (const OptionKey& option : OptionKeys) {
    // A missing key yields the default's own digit, so it takes the same path as a stored value.
    const auto value = settings::ParseInteger(file.ReadString(Section, option.Key, option.Default ? "1" : "0"));
    options.*option.Member = value ? *value != 0 : option.Default;
  }
  return options;
}

bool ReadEffects(const ProfileFile& file) {
  const auto value = settings::ParseInteger(file.ReadString(Section, EffectsKey, "1"));
  // "0" gives false; "1", "7" and text that does not parse give true, so a damaged value leaves
  // the sounds on.
  return !value.has_value() || *value != 0;
}

void WriteOption(ProfileFile& file, std::string_view key, bool on) { file.WriteString(Section, key, on ? "1" : "0"); }

}  // namespace kelvorn::view
