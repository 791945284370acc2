// Texture images at the edges of the game's own size limits (sides up to 16384
// and 2^25 pixels decoded, 8192 a side after the power-of-two rescale): the
// sizes where size arithmetic could overflow, which random inputs rarely reach.
// Each image is one grey level, so every texel of the rescaled image and of
// its whole mip chain must keep that level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/mip_chain.h"
#include "assets/texture_image.h"

namespace {

// The texture file reader's cap when the driver allows more.
constexpr int gameLargestSide = 8192;
constexpr uint8_t level = 77;

struct SizeCase {
    const char* name;
    int width, height;
    bool accepted;
    int expectedWidth, expectedHeight;
};

// clang-format off
const SizeCase sizeCases[] = {
    {"widest side, exactly 2^25 pixels", 16384, 2048, true, 8192, 2048},
    {"tallest side, exactly 2^25 pixels", 2048, 16384, true, 2048, 8192},
    {"just over the cap on one side", 8193, 1, true, 8192, 1},
    {"just over a power of two", 1025, 1025, true, 2048, 2048},
    {"side over 16384", 16385, 1, false, 0, 0},
    {"square just over 2^25 pixels", 5793, 5793, false, 0, 0},
    {"one row over 2^25 pixels", 8193, 4096, false, 0, 0},
};
// clang-format on

// A grey run-length TGA written directly: a few hundred kilobytes for 2^25
// pixels (the test support's encoder keeps every pixel apart, too slow here).
std::vector<uint8_t> greyFile(int width, int height) {
    std::vector<uint8_t> file = {0,
                                 0,
                                 11,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 static_cast<uint8_t>(width & 0xff),
                                 static_cast<uint8_t>(width >> 8),
                                 static_cast<uint8_t>(height & 0xff),
                                 static_cast<uint8_t>(height >> 8),
                                 8,
                                 0};
    for (int64_t left = int64_t{width} * height; left > 0; left -= 128) {
        const int run = static_cast<int>(std::min<int64_t>(left, 128));
        file.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
        file.push_back(level);
    }
    return file;
}

bool allAtLevel(const assets::TextureImage& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(), [](uint8_t p) { return p == level; });
}

TEST(TextureSizeLimits, SizesAtTheGamesLimits) {
    for (const SizeCase& c : sizeCases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> file = greyFile(c.width, c.height);
        std::optional<assets::TextureImage> image =
            assets::decodeTextureImage(file.data(), file.size(), gameLargestSide);
        ASSERT_EQ(image.has_value(), c.accepted);
        if (!image) continue;
        EXPECT_EQ(image->width, c.expectedWidth);
        EXPECT_EQ(image->height, c.expectedHeight);
        ASSERT_EQ(image->pixels.size(), static_cast<std::size_t>(c.expectedWidth) * c.expectedHeight);
        EXPECT_TRUE(allAtLevel(*image));

        const std::vector<assets::TextureImage> chain = assets::buildMipChain(std::move(*image));
        const int levels = 1 + static_cast<int>(std::log2(std::max(c.expectedWidth, c.expectedHeight)));
        ASSERT_EQ(static_cast<int>(chain.size()), levels);
        EXPECT_EQ(chain.back().width, 1);
        EXPECT_EQ(chain.back().height, 1);
        for (const assets::TextureImage& reduced : chain)
            EXPECT_TRUE(allAtLevel(reduced)) << reduced.width << " x " << reduced.height;
    }
}

}  // namespace
