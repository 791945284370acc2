// The world and vehicle parts write the same bytes on every run.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/world/world_data.h"

namespace {

// Binary mode keeps the bytes as they are on disk, with no newline translation.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(WorldDeterminism, TwoRunsWriteIdenticalFiles) {
    const std::string first = scratchFolder("run1"), second = scratchFolder("run2");
    ASSERT_TRUE(runDatagen(first, "world vehicles"));
    ASSERT_TRUE(runDatagen(second, "world vehicles"));
    const auto files = filesBelow(first);
    // With equal path lists, the loop over the first run's files covers the second run's too.
    ASSERT_EQ(files, filesBelow(second));
    EXPECT_GT(files.size(), 100u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' contents.
    for (const std::string& f : files) EXPECT_TRUE(contents(first + "/" + f) == contents(second + "/" + f)) << f;
}

}  // namespace
