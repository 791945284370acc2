// Test entry point for the sound bank tests without any audio device.
//
// Naming only a driver that does not exist leaves OpenAL Soft with no output
// driver at all, so opening the default device fails, as on a machine without
// sound hardware. It must be set before the first OpenAL call.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
