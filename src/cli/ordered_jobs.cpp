// SPDX-License-Identifier: MIT
#include "cli/ordered_jobs.h"

#include <unistd.h>

namespace cli {

// Asks sysconf for the count; its failure value, -1, becomes 1.
int onlineCores() {
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    return cores < 1 ? 1 : static_cast<int>(cores);
}

}  // namespace cli
