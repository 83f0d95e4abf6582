// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's addresses: the Skins notice, the promotional line of the
// messages window and the About window all point here.

namespace kelvorn::maker {

inline constexpr const char* Name = "DRAVOLEN";
inline constexpr const char* WebAddress = "www.dravolen.example";
inline constexpr const char* WebUrl = "http://www.dravolen.example";
inline constexpr const char* EmailAddress = "info@dravolen.example";

}  // namespace kelvorn::maker
