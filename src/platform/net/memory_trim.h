// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives memory freed by the program back to the system where the C library
// keeps it otherwise (glibc holds freed heap for reuse): a host whose slow
// guests have gone returns to its size without them.

namespace kelvorn {

void ReturnFreedMemory();

}  // namespace kelvorn
