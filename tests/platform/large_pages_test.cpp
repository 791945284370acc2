// When the game starts itself over for huge pages, and with which tunables:
// never over a choice the user made, never where the kernel would not grant
// them on request, and without losing the user's other tunables.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/large_pages.h"

namespace {

TEST(LargePages, TunablesToStartOverWith) {
    struct Case {
        const char* name;
        const char* current;   // nullptr: the variable is not set
        bool onRequest;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"unset", nullptr, true, "glibc.malloc.hugetlb=1"},
        {"set but empty", "", true, "glibc.malloc.hugetlb=1"},
        {"other tunables kept", "glibc.malloc.check=3", true, "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
        {"already started over", "glibc.malloc.hugetlb=1", true, std::nullopt},
        {"the user turned it off", "glibc.malloc.hugetlb=0", true, std::nullopt},
        {"the user's among others", "glibc.malloc.check=3:glibc.malloc.hugetlb=2", true, std::nullopt},
        {"kernel grants none on request", nullptr, false, std::nullopt},
        {"kernel grants none, others set", "glibc.malloc.check=3", false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::tunablesWithLargePages(c.current, c.onRequest), c.expected) << c.name;
}

}  // namespace
