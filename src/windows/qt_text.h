// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core speaks UTF-8 std::string, the windows QString: the one crossing.

#include <QString>
#include <string>
#include <string_view>

namespace kelvorn {

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string S(const QString& text) { return text.toStdString(); }

}  // namespace kelvorn
