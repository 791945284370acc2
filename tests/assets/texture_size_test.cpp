// Texture sizes from header numbers alone: the side cap a driver's limit gives,
// which headers the game refuses before decoding, and the power-of-two size
// an accepted image is scaled to.
#include <gtest/gtest.h>

#include <climits>

#include "assets/texture_size.h"

namespace {

struct CapCase {
    int driverMax, expected;
};

TEST(TextureSize, SideCapIsAPowerOfTwoUnderTheDriversLimitAndOurs) {
    // Zero and negative limits give the full 8192. Other limits round down, 3 to 2 and 5000 to
    // 4096, because rounding up would exceed what the driver allows.
    const CapCase cases[] = {{0, 8192},    {-5, 8192},   {INT_MIN, 8192}, {1, 1},        {3, 2},
                             {4096, 4096}, {5000, 4096}, {8192, 8192},    {16384, 8192}, {INT_MAX, 8192}};
    for (const CapCase& c : cases) EXPECT_EQ(assets::textureSideCap(c.driverMax), c.expected) << c.driverMax;
}

// For a refused header the expected sizes are placeholders that the loop never reads.
struct SizeCase {
    const char* name;
    int width, height, channels, maxSize;
    bool accepted;
    int expectedWidth, expectedHeight;
};

TEST(TextureSize, AcceptedHeadersAndTheirPowerOfTwoSizes) {
    // A cap that is no power of two is itself rounded down: with 48, a width of 100 ends at 32
    // while 7 still rises to 8. The pixel limit is inclusive, as 16384 * 2048 is exactly 2^25. The
    // product 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would then look small.
    const SizeCase cases[] = {
        {"already powers of two", 64, 32, 3, 8192, true, 64, 32},
        {"scaled up", 5, 3, 4, 8192, true, 8, 4},
        {"one texel", 1, 1, 1, 8192, true, 1, 1},
        {"capped", 8193, 1, 1, 8192, true, 8192, 1},
        {"cap not a power of two", 100, 7, 2, 48, true, 32, 8},
        {"cap of one", 300, 200, 3, 1, true, 1, 1},
        {"exactly 2^25 pixels", 16384, 2048, 4, 8192, true, 8192, 2048},
        {"one pixel over 2^25", 16384, 2049, 4, 8192, false, 0, 0},
        {"square just over 2^25 pixels", 5793, 5793, 3, 8192, false, 0, 0},
        {"side over 16384", 16385, 1, 1, 8192, false, 0, 0},
        {"no width", 0, 4, 3, 8192, false, 0, 0},
        {"negative height", 4, -4, 3, 8192, false, 0, 0},
        {"sides whose product wraps 32 bits", 65536, 65536, 1, 8192, false, 0, 0},
        {"no channels", 4, 4, 0, 8192, false, 0, 0},
        {"five channels", 4, 4, 5, 8192, false, 0, 0},
        {"no cap", 4, 4, 3, 0, false, 0, 0},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<assets::TextureSize> size =
            assets::acceptedTextureSize(c.width, c.height, c.channels, c.maxSize);
        // A mismatch here ends the whole test, so the size is never read from an empty result.
        ASSERT_EQ(size.has_value(), c.accepted);
        if (!size) continue;
        EXPECT_EQ(size->width, c.expectedWidth);
        EXPECT_EQ(size->height, c.expectedHeight);
    }
}

}  // namespace
