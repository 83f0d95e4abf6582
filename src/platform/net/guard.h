// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's guard around every handler the network layer calls, given
// when the layer is loaded: one error box, the same as everywhere else.

#include <functional>

#include "platform/network.h"

namespace kelvorn::netlayer {

void SetGuard(GuardFunction guard);
void Guarded(const std::function<void()>& handler);

}  // namespace kelvorn::netlayer
