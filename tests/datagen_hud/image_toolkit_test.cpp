// The data generator's image toolkit: TGA output read back by a real decoder,
// the power-of-two rule, anti-aliased coverage, text placement, resampling and
// noise.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include <unistd.h>

#include "tests/datagen_hud/test_support.h"
#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/image.h"
#include "tools/datagen/common/text.h"
#include "tools/datagen/common/tga.h"

namespace {

// One folder per process: tests of other build trees may run at the same time.
std::filesystem::path scratchFolder() {
    return std::filesystem::temp_directory_path() / ("roomdrive_toolkit_test_" + std::to_string(getpid()));
}

// Creates the folder on each call, which does no harm when it is already there, so a test can run
// alone or in any order. Only the folder is made; the named entry itself is left to the code under
// test.
std::filesystem::path scratch(const std::string& name) {
    std::filesystem::create_directories(scratchFolder());
    return scratchFolder() / name;
}

// GoogleTest calls TearDown once after the last test, so files written by one test stay on disk
// until the whole program has finished.
class ScratchCleanup : public ::testing::Environment {
public:
    void TearDown() override { std::filesystem::remove_all(scratchFolder()); }
};

// Registration happens while globals are initialised, before the tests run. GoogleTest takes
// ownership of the environment, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const scratchCleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

// Adds up the alpha bytes (offset 3 of each four-byte pixel) in units of whole pixels, so a pixel
// at 128 counts as about 0.5. On a canvas that starts transparent, the sum for one opaque shape is
// its drawn area.
float alphaSum(const Image& image) {
    float sum = 0;
    for (size_t i = 3; i < image.pixels.size(); i += 4) sum += image.pixels[i] / 255.0f;
    return sum;
}

struct TgaCase {
    int width, height;
    TgaFormat format;
    int channels;
    // Expected header bytes 16 and 17. The low four bits of the descriptor give the number of
    // alpha bits, 8 or 0. Bit 5 is clear in both values, which in TGA means that the bottom row is
    // stored first.
    uint8_t bits, descriptor;
};

class TgaRoundTrip : public ::testing::TestWithParam<TgaCase> {};

TEST_P(TgaRoundTrip, DecoderSeesTheSamePixelsTheRightWayUp) {
    const TgaCase c = GetParam();
    Image image = makeImage(c.width, c.height);
    // Red depends only on x and green only on y, so a flipped, mirrored or transposed picture
    // cannot match. The fixed blue of 77 exposes swapped channels, and the half-transparent top
    // row shows whether alpha is stored or dropped.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            setPixel(image, x, y, rgb(x * 255 / c.width, y * 255 / c.height, 77, y == 0 ? 0.5f : 1.0f));
    const auto path = scratch("round_trip.tga");
    writeTga(path, image, c.format);

    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> header(18);
    file.read(reinterpret_cast<char*>(header.data()), 18);
    EXPECT_EQ(header[2], 2);  // uncompressed true colour
    // Sides are stored low byte first. The 300-pixel case needs both bytes: 44 + 1 * 256 = 300.
    EXPECT_EQ(header[12] | header[13] << 8, c.width);
    EXPECT_EQ(header[14] | header[15] << 8, c.height);
    EXPECT_EQ(header[16], c.bits);
    EXPECT_EQ(header[17], c.descriptor);
    // The exact size rules out row padding, an image ID and a footer. The 3x5 picture with three
    // channels takes 18 + 45 = 63 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 18u + static_cast<size_t>(c.width) * c.height * c.channels);

    const Decoded d = decode(path);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.channels, c.channels);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const uint8_t* want = &image.pixels[(static_cast<size_t>(y) * c.width + x) * 4];
            const uint8_t* got = d.at(x, y);
            ASSERT_EQ(got[0], want[0]) << x << "," << y;
            ASSERT_EQ(got[1], want[1]) << x << "," << y;
            ASSERT_EQ(got[2], want[2]) << x << "," << y;
            // A 24-bit file has no alpha, so the decoder fills in 255 even for the top row, which
            // was drawn at 0.5.
            ASSERT_EQ(got[3], c.channels == 4 ? want[3] : 255) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, TgaRoundTrip,
                         ::testing::Values(TgaCase{8, 4, TgaFormat::Rgba32, 4, 32, 8},
                                           TgaCase{3, 5, TgaFormat::Rgb24, 3, 24, 0},
                                           TgaCase{300, 2, TgaFormat::Rgba32, 4, 32, 8}),
                         [](const ::testing::TestParamInfo<TgaCase>& info) {
                             // Gives names such as 8x4_32bit. GoogleTest needs them to be unique
                             // and made of letters, digits and underscores, so a new case must
                             // differ in size or bit depth.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" +
                                    std::to_string(info.param.bits) + "bit";
                         });

TEST(WriteTexture, AcceptsOnlyPowerOfTwoSides) {
    struct Case {
        int width, height;
        bool accepted;
    };
    // The refused sizes cover a bad width alone, a bad height alone and both together. A side of 1
    // counts as a power of two, and the sides need not be equal.
    const Case cases[] = {{64, 32, true},   {1, 1, true},    {1024, 8, true},
                          {100, 64, false}, {64, 96, false}, {3, 3, false}};
    for (const Case& c : cases) {
        const Image image = makeImage(c.width, c.height);
        if (c.accepted)
            EXPECT_NO_THROW(writeTexture(scratch("root"), "a/b.tga", image, TgaFormat::Rgba32))
                << c.width << "x" << c.height;
        else
            EXPECT_THROW(writeTexture(scratch("root"), "a/b.tga", image, TgaFormat::Rgba32), std::invalid_argument)
                << c.width << "x" << c.height;
    }
    // Also proves that the missing folder "a" is created on the way, since scratch() makes only
    // the folder above "root".
    EXPECT_TRUE(std::filesystem::exists(scratch("root") / "a" / "b.tga"));
}

TEST(Shapes, DiscCoverageMatchesItsArea) {
    for (float r : {3.0f, 7.5f, 20.0f}) {
        Image image = makeImage(64, 64);
        fillCircle(image, {32, 32}, r, rgb(255, 255, 255));
        // Even the largest disc spans 12 to 52 and is not clipped by the canvas. The tolerance is
        // 2% of the area plus one pixel: for r = 3 the area is about 28.3 and the allowance about
        // 1.6.
        EXPECT_NEAR(alphaSum(image), std::numbers::pi_v<float> * r * r, std::numbers::pi_v<float> * r * r * 0.02f + 1)
            << r;
    }
}

TEST(Shapes, EdgesCoverPixelsPartially) {
    Image image = makeImage(10, 4);
    fillRect(image, {2.5f, 0, 5.5f, 4}, rgb(255, 255, 255));
    // The rectangle runs from x = 2.5 to 5.5, so it covers half of pixels 2 and 5 (about 128) and
    // all of pixels 3 and 4. It spans the full height, so the row that is read has no vertical
    // partial coverage.
    const uint8_t expected[10] = {0, 0, 128, 255, 255, 128, 0, 0, 0, 0};
    for (int x = 0; x < 10; ++x) EXPECT_NEAR(image.pixels[(1 * 10 + x) * 4 + 3], expected[x], 1) << x;
}

TEST(Shapes, PolylineJointsAreNotDrawnTwice) {
    // A translucent bent line: where the two segments meet the alpha must stay
    // that of one layer, not of two blended over each other.
    Image image = makeImage(40, 40);
    // Blending two layers of 0.5 would give 0.5 + 0.5 * 0.5 = 0.75 at the joint (20, 20), far
    // outside the tolerance. The point (10, 20) lies on a single segment and serves as the
    // reference.
    drawPolyline(image, {{5, 20}, {20, 20}, {20, 5}}, 4, rgb(255, 255, 255, 0.5f));
    EXPECT_NEAR(pixelAt(image, 20, 20).a, 0.5f, 0.01f);
    EXPECT_NEAR(pixelAt(image, 10, 20).a, 0.5f, 0.01f);
}

TEST(Shapes, PolygonFillsInsideOnly) {
    Image image = makeImage(20, 20);
    // Three points are enough: the outline closes by itself from the last point to the first,
    // along the diagonal x = y.
    fillPolygon(image, {{2, 2}, {18, 2}, {18, 18}}, rgb(255, 0, 0));
    EXPECT_NEAR(pixelAt(image, 15, 5).a, 1.0f, 0.01f);  // inside the triangle
    EXPECT_NEAR(pixelAt(image, 4, 15).a, 0.0f, 0.01f);  // on the other side of the diagonal
}

TEST(Shapes, GradientRunsBetweenItsPoints) {
    Image image = makeImage(4, 101);
    // With 101 rows, row 50 is the middle one: its centre at 50.5 is exactly half of the range 0
    // to 101.
    fill(image, verticalGradient(rgb(0, 0, 0), rgb(255, 255, 255), 0, 101));
    EXPECT_LT(pixelAt(image, 1, 0).r, 0.02f);
    EXPECT_NEAR(pixelAt(image, 1, 50).r, 0.5f, 0.02f);
    EXPECT_GT(pixelAt(image, 1, 100).r, 0.98f);
}

TEST(Text, CapitalsReachCapHeightAboveTheBaseline) {
    TextStyle style;
    style.face = FontFace::SansBold;
    style.size = 40;
    // The baseline is at y = 50 and y grows downwards, so y0 is the top of the ink. The letters of
    // HELP have no descenders, so the ink should end on the baseline. The wider tolerance on x0
    // leaves room for the blank space before the first letter.
    const Rect ink = textInkBounds("HELP", 10, 50, style);
    EXPECT_NEAR(ink.y1, 50, 1.0f);
    EXPECT_NEAR(50 - ink.y0, capHeight(style), 1.5f);
    EXPECT_NEAR(ink.x0, 10, 5.0f);
}

TEST(Text, AlignmentPlacesTheInk) {
    TextStyle style;
    style.size = 30;
    const float width = textWidth("Roomdrive", style);
    EXPECT_GT(width, 100);
    EXPECT_LT(width, 160);
    // The same anchor x = 100 is used for each alignment. If the text were 120 wide, the ink would
    // start near 100, 40 and -20. Negative positions do no harm here, because the bounds are
    // measured without an image.
    for (const auto& [align, left] : {std::pair{Align::Left, 100.0f}, std::pair{Align::Centre, 100 - width / 2},
                                      std::pair{Align::Right, 100 - width}}) {
        style.align = align;
        EXPECT_NEAR(textInkBounds("Roomdrive", 100, 60, style).x0, left, 4.0f);
    }
}

TEST(Text, DrawnTextHasFillAndOutline) {
    Image image = makeImage(200, 60);
    TextStyle style;
    style.face = FontFace::SansBold;
    style.size = 40;
    style.color = rgb(255, 255, 255);
    style.outline = rgb(0, 0, 0);
    style.outlineWidth = 3;
    drawText(image, "Tab", 10, 45, style);
    int light = 0, dark = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const Color c = pixelAt(image, x, y);
            if (c.a > 0.9f && c.r > 0.9f) ++light;
            // The alpha test matters most here: an untouched transparent pixel can also have zero
            // red and would otherwise be counted as outline. It also leaves out the soft outer
            // edge.
            if (c.a > 0.9f && c.r < 0.1f) ++dark;
        }
    EXPECT_GT(light, 200);
    EXPECT_GT(dark, 200);
}

TEST(Text, WrapKeepsLinesWithinTheWidth) {
    TextStyle style;
    style.size = 20;
    const auto lines = wrapText("the quick brown fox jumps over the lazy dog again and again", 150, style);
    EXPECT_GT(lines.size(), 2u);
    // Measured with the same style that was used for wrapping. This can hold only while each
    // single word of the sentence is itself narrower than 150.
    for (const std::string& line : lines) EXPECT_LE(textWidth(line, style), 150) << line;
}

TEST(Resample, KeepsFlatColourAndIgnoresTransparentNeighbours) {
    Image image = makeImage(64, 64, rgb(0, 0, 0, 0));
    fillRect(image, {0, 0, 32, 64}, rgb(255, 255, 255));
    // Each small pixel stands for a 4x4 block, so the edge at x = 32 lands at 8. The samples at x
    // = 2 and x = 13 come from columns 8 to 11 and 52 to 55, well away from it.
    const Image small = resized(image, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Color c = pixelAt(small, x, y);
            // Wherever there is any coverage its colour is the white of the
            // opaque half, not darkened by the transparent black next to it.
            if (c.a > 0.05f) {
                EXPECT_GT(c.r, 0.95f) << x << "," << y;
            }
        }
    EXPECT_NEAR(pixelAt(small, 2, 8).a, 1.0f, 0.01f);
    EXPECT_NEAR(pixelAt(small, 13, 8).a, 0.0f, 0.01f);
}

TEST(Noise, IsDeterministicBoundedAndSmooth) {
    EXPECT_EQ(hashNoise(3, 4, 9), hashNoise(3, 4, 9));
    // Swapping the coordinates must change the value, otherwise the noise would be mirrored along
    // the diagonal.
    EXPECT_NE(hashNoise(3, 4, 9), hashNoise(4, 3, 9));
    EXPECT_NE(hashNoise(3, 4, 9), hashNoise(3, 4, 10));
    for (int i = 0; i < 200; ++i) {
        const float v = valueNoise(i * 0.37f, i * 0.11f, 5);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        // A step of 0.01 may change the value by less than 0.05. Independent random values per
        // sample would soon break this.
        EXPECT_LT(std::abs(valueNoise(i * 0.37f + 0.01f, i * 0.11f, 5) - v), 0.05f);
    }
}

}  // namespace
