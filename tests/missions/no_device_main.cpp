// Entry point of the missions tests that run without any audio device (only a
// driver that does not exist is allowed), as on a machine without sound: the
// radio and record tasks must work the same from the bank's own record.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
