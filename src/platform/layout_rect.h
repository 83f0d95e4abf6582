// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout's rectangles as Qt's: one conversion for every window and test.

#include <QRect>

#include "core/layout.h"

namespace kelvorn {

inline QRect ToQRect(const layout::Rect& r) { return {r.Left, r.Top, r.Width, r.Height}; }

}  // namespace kelvorn
