// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/guard.h"

namespace kelvorn::netlayer {

namespace {

// Set once, when the program loads the layer; before that a handler runs
// as it is.
GuardFunction programGuard = nullptr;

}  // namespace

void SetGuard(GuardFunction guard) { programGuard = guard; }

void Guarded(const std::function<void()>& handler) {
  if (programGuard)
    programGuard(handler);
  else
    handler();
}

}  // namespace kelvorn::netlayer
