// Texture image decoding without OpenGL: the TGA kinds the game uses, row order,
// power-of-two rescaling and refusal of broken or oversized files.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "assets/texture_image.h"
#include "assets_test_support.h"

namespace {

using assets_test::TgaLayout;

// The expected decoded pixels: the picture's rows bottom first.
std::vector<uint8_t> bottomFirst(const std::vector<uint8_t>& topFirst, int width, int height, int channels) {
    std::vector<uint8_t> out;
    const std::size_t row = static_cast<std::size_t>(width) * channels;
    // Rows are packed with no padding, so row y starts at byte row * y. An 8x4 picture with three
    // channels has 24-byte rows: the first copy takes bytes 72 to 95, the last takes bytes 0 to
    // 23.
    for (int y = height - 1; y >= 0; --y)
        out.insert(out.end(), topFirst.begin() + row * y, topFirst.begin() + row * (y + 1));
    return out;
}

// An empty result means the image was refused. The cap only limits the size of the decoded image:
// a wider picture is still accepted and scaled down to it.
std::optional<assets::TextureImage> decode(const std::vector<uint8_t>& file, int maxSize = 4096) {
    return assets::decodeTextureImage(file.data(), file.size(), maxSize);
}

// One way of storing a picture: rle and topRowFirst go to the encoder, while name only labels a
// failure through SCOPED_TRACE.
struct TgaCase {
    const char* name;
    int channels;
    bool rle;
    bool topRowFirst;
};

const TgaCase tgaCases[] = {
    {"24-bit bottom-up", 3, false, false}, {"24-bit top-down", 3, false, true},
    {"32-bit bottom-up", 4, false, false}, {"32-bit top-down", 4, false, true},
    {"grey bottom-up", 1, false, false},   {"grey top-down", 1, false, true},
    {"24-bit RLE", 3, true, false},        {"32-bit RLE top-down", 4, true, true},
    {"grey RLE", 1, true, false},
};

TEST(TextureImage, EveryKindDecodesBottomRowFirst) {
    for (const TgaCase& c : tgaCases) {
        SCOPED_TRACE(c.name);
        TgaLayout layout;
        layout.width = 8;
        layout.height = 4;
        layout.channels = c.channels;
        layout.rle = c.rle;
        layout.topRowFirst = c.topRowFirst;
        layout.pixels = assets_test::patternPixels(8, 4, c.channels);
        // The first six pixels of the top row become equal, 18 bytes at three channels. This has
        // to happen before encoding, because the same buffer also gives the expected pixels below.
        if (c.rle)  // give the encoder runs to pack
            for (int x = 0; x < 6 * c.channels; ++x) layout.pixels[x] = 200;
        const auto image = decode(assets_test::encodeTga(layout));
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, 8);
        EXPECT_EQ(image->height, 4);
        EXPECT_EQ(image->channels, c.channels);
        // The expected bytes do not depend on topRowFirst or rle, so a picture must decode to the
        // same buffer however the file stores it.
        EXPECT_EQ(image->pixels, bottomFirst(layout.pixels, 8, 4, c.channels));
    }
}

TEST(TextureImage, NonPowerOfTwoIsScaledUp) {
    TgaLayout layout;
    layout.width = 5;
    layout.height = 3;
    // The channel count is left at the layout's default, which the sizes here take to be 3.
    layout.pixels.assign(5 * 3 * 3, 90);
    const auto image = decode(assets_test::encodeTga(layout));
    ASSERT_TRUE(image.has_value());
    // Each side goes up to the next power of two on its own: 5 becomes 8 and 3 becomes 4.
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 4);
    EXPECT_EQ(image->pixels, std::vector<uint8_t>(8 * 4 * 3, 90));  // a flat colour stays flat
}

TEST(TextureImage, LargeImagesAreCappedAtTheGivenSize) {
    TgaLayout layout;
    layout.width = 40;
    layout.height = 2;
    layout.channels = 1;
    layout.pixels.assign(80, 10);
    const auto image = decode(assets_test::encodeTga(layout), 16);
    ASSERT_TRUE(image.has_value());
    // A width of 40 would round up to 64, so the cap of 16 decides it. The height of 2 already
    // fits and stays, so the proportions of the picture are not kept.
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 2);
}

TEST(TextureImage, ScalingKeepsTheRowOrder) {
    // Top half white, bottom half black, at a size that must be rescaled.
    TgaLayout layout;
    layout.width = 3;
    layout.height = 6;
    layout.channels = 1;
    layout.topRowFirst = true;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 3; ++x) layout.pixels.push_back(y < 3 ? 255 : 0);
    const auto image = decode(assets_test::encodeTga(layout));
    ASSERT_TRUE(image.has_value());
    // A height of 8 instead of 6 proves that rescaling took place, without which the two checks
    // below would say nothing about it.
    ASSERT_EQ(image->height, 8);
    // The first and last bytes belong to the outermost rows, away from the black and white border
    // where scaling could mix the two levels.
    EXPECT_EQ(image->pixels.front(), 0);  // bottom row first
    EXPECT_EQ(image->pixels.back(), 255);
}

struct PowerCase {
    int value, maxSize, expected;
};

TEST(TextureImage, PowerOfTwoSizes) {
    // Values round up, then the cap applies: 1025 gives 2048, 5000 would give 8192 but stops at
    // 4096, and 7 would give 8 but stops at 4.
    const PowerCase cases[] = {{1, 4096, 1},       {2, 4096, 2},       {3, 4096, 4},       {5, 4096, 8},
                               {1024, 4096, 1024}, {1025, 4096, 2048}, {5000, 4096, 4096}, {7, 4, 4}};
    for (const PowerCase& c : cases) EXPECT_EQ(assets::powerOfTwoSize(c.value, c.maxSize), c.expected);
}

TEST(TextureImage, BrokenFilesAreRefused) {
    TgaLayout layout;
    layout.width = 4;
    layout.height = 4;
    layout.pixels = assets_test::patternPixels(4, 4, 3);
    std::vector<uint8_t> file = assets_test::encodeTga(layout);
    EXPECT_FALSE(decode({}).has_value());
    // Ten bytes end inside the 18-byte TGA header.
    EXPECT_FALSE(decode(std::vector<uint8_t>(file.begin(), file.begin() + 10)).has_value());
    std::vector<uint8_t> badType = file;
    // Byte 2 is the image type, and 7 is not a type TGA defines. Each broken file is a fresh copy,
    // so only one field is wrong at a time.
    badType[2] = 7;
    EXPECT_FALSE(decode(badType).has_value());
    std::vector<uint8_t> badDepth = file;
    // Byte 16 holds the bits per pixel.
    badDepth[16] = 13;
    EXPECT_FALSE(decode(badDepth).has_value());
}

TEST(TextureImage, HugeHeadersAreRefusedBeforeDecoding) {
    TgaLayout layout;
    layout.width = 4;
    layout.height = 4;
    layout.pixels = assets_test::patternPixels(4, 4, 3);
    std::vector<uint8_t> file = assets_test::encodeTga(layout);
    // Both sides are stored low byte first, and the pixel data still covers only 4x4.
    file[12] = 0xff;  // width 65535
    file[13] = 0xff;
    file[14] = 0xff;  // height 65535
    file[15] = 0xff;
    EXPECT_FALSE(decode(file).has_value());
}

TEST(TextureFile, MissingFileFailsWithoutAWindow) {
    assets_test::TempWorkDir work;
    EXPECT_FALSE(loadTextureFile("models/none.tga"));
    // This path exists but is no readable file, so checking for existence alone would not be
    // enough.
    std::filesystem::create_directories("models/dir.tga");
    EXPECT_FALSE(loadTextureFile("models/dir.tga"));
    TgaLayout layout;
    layout.width = 2;
    layout.height = 2;
    layout.pixels = assets_test::patternPixels(2, 2, 3);
    assets_test::writeFile("models/ok.tga", assets_test::encodeTga(layout));
    // A good file loads under the same conditions, so the failures above come from their paths.
    EXPECT_TRUE(loadTextureFile("models/ok.tga"));
}

}  // namespace
