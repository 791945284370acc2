// Large memory pages for the software renderer's textures.
//
// Without a graphics driver, Mesa keeps every texture (well over 100 MB of
// them, mip levels included) in ordinary process memory, zeroed and then
// filled at start-up. In 4 KiB pages that is some 30,000 page faults, most of
// the start-up time on a virtual machine. glibc's malloc asks the kernel for
// transparent huge pages when its "glibc.malloc.hugetlb" tunable is set, and
// tunables are read only when a program starts, so the game starts itself
// over once with it set.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The tunables to start over with, given the variable's current value (null
// when unset) and whether the kernel hands out huge pages on request; nothing
// when there is no reason to start over.
std::optional<std::string> tunablesWithLargePages(const char* current, bool hugePagesOnRequest);

// Replaces the running program by itself with the tunable added, when the
// kernel hands out huge pages on request ("madvise") and neither the user nor
// an earlier start has set it. Returns only if nothing was done or starting
// over failed; the program then simply goes on as it is.
void restartWithLargePages(char** argv);

}  // namespace platform
