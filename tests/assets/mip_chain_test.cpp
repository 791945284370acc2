// Mip chain without OpenGL: the sizes of every level, the rounded 2 x 2 mean,
// the truncated pair mean once a side is 1, and every channel count.
#include <gtest/gtest.h>

#include "assets/mip_chain.h"
#include "assets_test_support.h"

namespace {

using assets::TextureImage;

TextureImage image(int width, int height, int channels, std::vector<uint8_t> pixels) {
    return TextureImage{width, height, channels, std::move(pixels)};
}

struct HalveCase {
    const char* name;
    TextureImage in;
    TextureImage expected;
};

TEST(MipChain, HalvingAveragesTheCoveredTexels) {
    const HalveCase cases[] = {
        // (1 + 2 + 3 + 4 + 2) / 4 = 3: rounded, where truncation gives 2.
        {"2x2 grey rounds", image(2, 2, 1, {1, 2, 3, 4}), image(1, 1, 1, {3})},
        {"2x2 grey exact", image(2, 2, 1, {0, 0, 0, 255}), image(1, 1, 1, {64})},
        {"2x2 grey white", image(2, 2, 1, {255, 255, 255, 255}), image(1, 1, 1, {255})},
        // Channels stay apart: R from R, G from G, B from B.
        {"2x2 RGB", image(2, 2, 3, {10, 0, 255, 20, 0, 255, 30, 100, 0, 40, 100, 0}), image(1, 1, 3, {25, 50, 128})},
        // 4 x 2: the left and right halves reduce separately; rows are bottom first.
        {"4x2 grey", image(4, 2, 1, {0, 4, 100, 100, 8, 12, 200, 201}), image(2, 1, 1, {6, 150})},
        // A single row or column: pair means, truncated as GLU does it.
        {"4x1 grey truncates", image(4, 1, 1, {1, 2, 250, 255}), image(2, 1, 1, {1, 252})},
        {"1x4 grey truncates", image(1, 4, 1, {1, 2, 250, 255}), image(1, 2, 1, {1, 252})},
        {"2x1 RGBA", image(2, 1, 4, {0, 1, 2, 3, 1, 2, 3, 4}), image(1, 1, 4, {0, 1, 2, 3})},
        {"1x2 grey alpha", image(1, 2, 2, {9, 255, 10, 0}), image(1, 1, 2, {9, 127})},
    };
    for (const HalveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextureImage out = assets::halveImage(c.in);
        EXPECT_EQ(out.width, c.expected.width);
        EXPECT_EQ(out.height, c.expected.height);
        EXPECT_EQ(out.channels, c.expected.channels);
        EXPECT_EQ(out.pixels, c.expected.pixels);
    }
}

// The texel of the next level as plainly as it can be said, to hold the
// reduction of larger images against.
uint8_t reducedTexel(const TextureImage& above, int x, int y, int channel) {
    const auto at = [&](int px, int py) {
        return static_cast<int>(
            above.pixels[(static_cast<std::size_t>(py) * above.width + px) * above.channels + channel]);
    };
    if (above.width > 1 && above.height > 1)
        return static_cast<uint8_t>(
            (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 2) / 4);
    if (above.width > 1) return static_cast<uint8_t>((at(2 * x, y) + at(2 * x + 1, y)) / 2);
    return static_cast<uint8_t>((at(x, 2 * y) + at(x, 2 * y + 1)) / 2);
}

TEST(MipChain, EveryLevelIsTheReductionOfTheOneAboveDownToOneTexel) {
    const int shapes[][3] = {{16, 4, 3}, {4, 16, 4}, {1, 8, 1}, {8, 1, 3}, {32, 32, 2}, {1, 1, 4}};
    for (const auto& shape : shapes) {
        const int width = shape[0], height = shape[1], channels = shape[2];
        SCOPED_TRACE(testing::Message() << width << "x" << height << "x" << channels);
        const std::vector<uint8_t> pixels = assets_test::patternPixels(width, height, channels);
        const std::vector<TextureImage> chain = assets::buildMipChain(image(width, height, channels, pixels));

        ASSERT_FALSE(chain.empty());
        EXPECT_EQ(chain[0].pixels, pixels);  // level 0 is the image untouched
        int expectedLevels = 1;
        for (int w = width, h = height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
            ++expectedLevels;
        ASSERT_EQ(static_cast<int>(chain.size()), expectedLevels);
        for (std::size_t level = 1; level < chain.size(); ++level) {
            const TextureImage& above = chain[level - 1];
            const TextureImage& here = chain[level];
            SCOPED_TRACE(testing::Message() << "level " << level);
            ASSERT_EQ(here.width, std::max(1, above.width / 2));
            ASSERT_EQ(here.height, std::max(1, above.height / 2));
            ASSERT_EQ(here.channels, channels);
            ASSERT_EQ(here.pixels.size(), static_cast<std::size_t>(here.width) * here.height * channels);
            for (int y = 0; y < here.height; ++y)
                for (int x = 0; x < here.width; ++x)
                    for (int c = 0; c < channels; ++c)
                        ASSERT_EQ(here.pixels[(static_cast<std::size_t>(y) * here.width + x) * channels + c],
                                  reducedTexel(above, x, y, c))
                            << "texel " << x << "," << y << " channel " << c;
        }
        EXPECT_EQ(chain.back().width, 1);
        EXPECT_EQ(chain.back().height, 1);
    }
}

TEST(MipChain, OneTexelHalvesToItself) {
    // Averaging it with a neighbour would read past the only texel there is.
    const TextureImage out = assets::halveImage(image(1, 1, 3, {7, 8, 9}));
    EXPECT_EQ(out.width, 1);
    EXPECT_EQ(out.height, 1);
    EXPECT_EQ(out.channels, 3);
    EXPECT_EQ(out.pixels, (std::vector<uint8_t>{7, 8, 9}));
}

}  // namespace
