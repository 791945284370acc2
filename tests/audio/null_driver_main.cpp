// Test entry point for the sound bank tests on OpenAL Soft's null driver.
//
// The driver choice must be made before the first OpenAL call of the process,
// because OpenAL Soft reads it once; setting it here also makes a direct run
// of this executable behave as under CTest.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
