// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's limit on open descriptors (POSIX; Windows has no such small
// limit on sockets, and there these do nothing).

namespace kelvorn {

// Raises the soft limit to the hard one; returns the soft limit now in
// force, or 0 where there is none to speak of.
long RaiseDescriptorLimit();
// The soft limit in force; 0 where there is none.
long DescriptorLimit();
// Whether a descriptor of this number leaves too little room below the
// limit for what the program itself still opens (the event loop's wake-up
// pipes, files, dialogs): such a connection is refused, not kept.
bool NearDescriptorLimit(long descriptor);
// Descriptors kept free below the limit.
inline constexpr long ReservedDescriptors = 64;

}  // namespace kelvorn
