// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/descriptor_limit.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace kelvorn {

#ifndef _WIN32

// Reads and raises the process's soft limit on open descriptors and tests a descriptor against it.
// A limit that cannot be read or is infinite comes back as 0, which NearDescriptorLimit takes as
// no limit.
long RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return DescriptorLimit();
}

long DescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<long>(limit.rlim_cur);
}

bool NearDescriptorLimit(long descriptor) {
  const long limit = DescriptorLimit();
  // With a limit of 1024 and 64 reserved, 960 is the first descriptor that counts as near.
  return limit > 0 && descriptor >= limit - ReservedDescriptors;
}

#else

long RaiseDescriptorLimit() { return 0; }
long DescriptorLimit() { return 0; }
bool NearDescriptorLimit(long) { return false; }

#endif

}  // namespace kelvorn
