#include "platform/large_pages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace platform {

namespace {

constexpr const char* tunablesVariable = "GLIBC_TUNABLES";
constexpr const char* hugePagesTunable = "glibc.malloc.hugetlb";

// "always" needs no request and "never" grants none.
bool hugePagesOnRequest() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string modes((std::istreambuf_iterator<char>(setting)), std::istreambuf_iterator<char>());
    return modes.find("[madvise]") != std::string::npos;
}

}  // namespace

std::optional<std::string> tunablesWithLargePages(const char* current, bool onRequest) {
    const std::string tunables = current ? current : "";
    // Whatever the user chose for it stands, "0" included.
    if (!onRequest || tunables.find(hugePagesTunable) != std::string::npos) return std::nullopt;
    const std::string wanted = std::string(hugePagesTunable) + "=1";
    return tunables.empty() ? wanted : tunables + ":" + wanted;
}

void restartWithLargePages(char** argv) {
    if (argv == nullptr || argv[0] == nullptr) return;
    const char* current = std::getenv(tunablesVariable);
    const std::string before = current ? current : "";
    const std::optional<std::string> tunables = tunablesWithLargePages(current, hugePagesOnRequest());
    if (!tunables || setenv(tunablesVariable, tunables->c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Starting over failed: go on with the environment as it was.
    if (current) setenv(tunablesVariable, before.c_str(), 1);
    else unsetenv(tunablesVariable);
}

}  // namespace platform
