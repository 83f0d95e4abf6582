// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cases that rest on what POSIX systems do and Windows does not: absolute
// paths without a drive, file names that differ only in case, permission
// bits and folder modes, symbolic links an ordinary user may make, fork.
// On Windows such a case is skipped, and says why.

#include <gtest/gtest.h>

#ifdef _WIN32
#define KELVORN_POSIX_ONLY(why) GTEST_SKIP() << "POSIX only: " << (why)
#else
#define KELVORN_POSIX_ONLY(why) static_cast<void>(0)
#endif
