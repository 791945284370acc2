// Entry point of the missions tests: OpenAL Soft's null output driver, so the
// sound bank opens a device that mixes in real time and outputs nothing, and
// the tests can see which sources a task played. The choice must be made
// before the first OpenAL call of the process.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
