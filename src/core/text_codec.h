// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's files and messages are 8-bit Windows ANSI text (code page 1252);
// inside the program every text is UTF-8. These convert at the edge.

#include <string>
#include <string_view>

namespace kelvorn {

// Characters that code page 1252 cannot hold become '?'. Malformed UTF-8
// sequences (stray or cut bytes, overlong forms, surrogates, values beyond
// U+10FFFF) are taken byte by byte as code page 1252.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view ansi);

}  // namespace kelvorn
