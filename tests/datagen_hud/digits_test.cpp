// The score digits: each is drawn for the quad the HUD stretches it over (a
// "1" 0.025 wide, the others 0.03, all 0.05 high at 1024 × 768), so on screen
// every digit keeps the proportions of the font's own glyph.
#include <gtest/gtest.h>

#include <string>

#include "contract/screen_files.h"
#include "tests/datagen_hud/test_support.h"
#include "tools/datagen/common/text.h"

namespace {

struct Ink {
    float width = 0, height = 0;  // in texels
    float centreX = 0;            // in texture widths
};

// The white fill of the glyph (the dark rim around it is left out).
Ink fillInk(const Decoded& d) {
    int x0 = d.width, y0 = d.height, x1 = -1, y1 = -1;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            if (d.at(x, y)[3] > 128 && luminance(d.at(x, y)) > 0.6f) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1), (x0 + x1 + 1) * 0.5f / d.width};
}

std::string digitFile(int digit) { return names::scoreDigits[digit]; }

float quadWidthPixels(int digit) { return (digit == 1 ? 0.025f : 0.03f) * 1024; }
constexpr float quadHeightPixels = 0.05f * 768;

class Digit : public ::testing::TestWithParam<int> {};

TEST_P(Digit, ShowsTheFontsProportionsOnItsQuad) {
    const int digit = GetParam();
    const Decoded d = decodeGenerated(digitFile(digit));
    ASSERT_TRUE(d.ok());
    const Ink ink = fillInk(d);
    ASSERT_GT(ink.width, 0);
    const float shownWidth = ink.width / d.width * quadWidthPixels(digit);
    const float shownHeight = ink.height / d.height * quadHeightPixels;

    TextStyle font;
    font.face = FontFace::SansBold;
    font.size = 300;
    const Rect glyph = textInkBounds(std::to_string(digit), 0, 300, font);
    const float expected = (glyph.x1 - glyph.x0) / (glyph.y1 - glyph.y0);
    EXPECT_NEAR(shownWidth / shownHeight, expected, expected * 0.12f) << "digit " << digit;
}

TEST_P(Digit, IsCentredAndFillsMostOfTheHeight) {
    const int digit = GetParam();
    const Decoded d = decodeGenerated(digitFile(digit));
    ASSERT_TRUE(d.ok());
    const Ink ink = fillInk(d);
    EXPECT_NEAR(ink.centreX, 0.5f, 0.08f);
    EXPECT_GT(ink.height / d.height, 0.6f);
    EXPECT_LT(ink.height / d.height, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(ZeroToNine, Digit, ::testing::Range(0, 10));

TEST(Digits, AllShowAtTheSameHeight) {
    float lowest = 1e9f, highest = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        const Decoded d = decodeGenerated(digitFile(digit));
        ASSERT_TRUE(d.ok());
        const float shown = fillInk(d).height / d.height * quadHeightPixels;
        lowest = std::min(lowest, shown);
        highest = std::max(highest, shown);
    }
    EXPECT_LT(highest / lowest, 1.08f);
}

}  // namespace
