// Generating twice gives the same bytes: the build can regenerate the data at
// any time without changing the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/datagen_hud/test_support.h"

namespace {

std::vector<char> contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Generation, SecondRunGivesIdenticalFiles) {
    // Next to the fixture's folder, so test runs of other build trees never share it.
    const std::filesystem::path again = generatedData().string() + "_again";
    std::filesystem::remove_all(again);
    const std::string command =
        std::string("\"") + DATAGEN_EXECUTABLE + "\" \"" + again.string() + "\" hud video > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    size_t compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(again)) {
        if (!entry.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(entry.path(), again);
        const auto first = generatedData() / relative;
        ASSERT_TRUE(std::filesystem::exists(first)) << relative;
        EXPECT_TRUE(contents(first) == contents(entry.path())) << relative << " differs between runs";
        ++compared;
    }
    EXPECT_EQ(compared, 57u + 1 + 1);  // the HUD set, the loading picture and the film
    std::filesystem::remove_all(again);
}

}  // namespace
