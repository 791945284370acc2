// The 4:3 pictures fitted to windows of other shapes: the 3-D view's extent
// at the near plane and where the 2-D pieces land. Pure arithmetic.
#include <gtest/gtest.h>

#include "render/screen_shape.h"

namespace {

// The side on which the window is short stays at the 4:3 extent (1.0 wide, 0.75 high, as half
// sizes) and the other side grows until the extent has the window's shape. 1600x900 keeps half
// height 0.75 and widens to 0.75 * 16/9 = 1.3333; 1280x1024 keeps half width 1.0 and grows in
// height to 0.8.
TEST(ScreenShape, FrameFrustumKeepsTheWhole4By3View) {
    struct Case {
        const char* name;
        int width, height;
        float halfWidth, halfHeight;
    };
    const Case cases[] = {
        {"4:3, the window the game opens", 1024, 768, 1.0f, 0.75f},
        {"4:3, larger", 1600, 1200, 1.0f, 0.75f},
        {"16:9 sees more at the sides", 1600, 900, 4.0f / 3.0f, 0.75f},
        {"16:9 fullscreen desktop", 1920, 1080, 4.0f / 3.0f, 0.75f},
        {"21:9 sees still more at the sides", 2560, 1080, 0.75f * 2560.0f / 1080.0f, 0.75f},
        {"5:4 sees more above and below", 1280, 1024, 1.0f, 0.8f},
        {"portrait", 768, 1024, 1.0f, 1024.0f / 768.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Height over width, the inverse of the usual ratio: 1600x900 gives 0.5625, and a wide
        // window has the smaller value.
        const float aspect = static_cast<float>(c.height) / static_cast<float>(c.width);
        const FrustumExtent e = frameFrustumExtent(aspect);
        EXPECT_NEAR(e.halfWidth, c.halfWidth, 1e-5);
        EXPECT_NEAR(e.halfHeight, c.halfHeight, 1e-5);
        // Nothing is stretched: the extent has the window's own shape.
        EXPECT_NEAR(e.halfHeight / e.halfWidth, aspect, 1e-5);
        // Nothing of the 4:3 view is cut off.
        EXPECT_GE(e.halfWidth, 1.0f);
        // Both bounds are compared without a tolerance, so the side held at the 4:3 size may not
        // come out even one rounding step short.
        EXPECT_GE(e.halfHeight, 0.75f);
    }
}

// 768/1024 is 0.75, which a float holds exactly, so this can demand equality where the table above
// allows 1e-5.
TEST(ScreenShape, FrameFrustumAt4By3IsExactlyTheAspect) {
    const float aspect = 768.0f / 1024.0f;
    const FrustumExtent e = frameFrustumExtent(aspect);
    EXPECT_EQ(e.halfWidth, 1.0f);
    EXPECT_EQ(e.halfHeight, aspect);
}

// The 2-D layer shrinks along the window's longer direction by the ratio of the two shapes: (4/3)
// / (16/9) = 0.75 across for 1600x900, and 0.75 / (4/3) = 0.5625 down for 768x1024. A 0x0 window
// must give 1 and 1 rather than the result of a division by zero.
TEST(ScreenShape, HudScale) {
    struct Case {
        const char* name;
        int width, height;
        float x, y;
    };
    const Case cases[] = {
        {"4:3 is left alone", 1024, 768, 1.0f, 1.0f},  {"4:3, larger, is left alone", 2048, 1536, 1.0f, 1.0f},
        {"16:9 narrows", 1600, 900, 0.75f, 1.0f},      {"21:9 narrows more", 2560, 1080, 0.5625f, 1.0f},
        {"portrait lowers", 768, 1024, 1.0f, 0.5625f}, {"no window yet", 0, 0, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HudScale s = hudScale(c.width, c.height);
        EXPECT_FLOAT_EQ(s.x, c.x);
        EXPECT_FLOAT_EQ(s.y, c.y);
    }
    // Exactly 1 at 4:3, so the 2-D layer's matrix is left untouched there.
    EXPECT_EQ(hudScale(1024, 768).x, 1.0f);
    EXPECT_EQ(hudScale(1024, 768).y, 1.0f);
}

// A point is scaled about its anchor, placed = anchor + scale * (p - anchor), so the anchor itself
// never moves. The monitor's left edge goes to 1 + 0.5 * (0.874 - 1) = 0.937.
TEST(ScreenShape, PiecesStayAtTheirAnchor) {
    struct Case {
        const char* name;
        HudScale scale;
        // The fixed point, in the same 0 to 1 layout units as x and y: 0 or 1 holds a piece to an
        // edge, 0.5 to the middle.
        HudAnchor anchor;
        float x, y;  // in the 4:3 layout
        float placedX, placedY;
    };
    const Case cases[] = {
        {"the heart monitor's left edge moves right in a wide window", {0.5f, 1}, {1, 0}, 0.874f, 0.1f, 0.937f, 0.1f},
        {"the heart monitor's corner stays in the corner", {0.5f, 1}, {1, 0}, 1.0f, 0.0f, 1.0f, 0.0f},
        {"the score's right end moves left", {0.75f, 1}, {0, 0}, 0.14f, 0.065f, 0.105f, 0.065f},
        {"the frame counter's bottom rises in a tall window", {1, 0.5f}, {0, 1}, 0.01f, 0.955f, 0.01f, 0.9775f},
        {"an end screen keeps to the middle", {0.5f, 1}, {0.5f, 0.5f}, 0.0f, 0.0f, 0.25f, 0.0f},
        {"an end screen keeps to the middle of a tall window", {1, 0.5f}, {0.5f, 0.5f}, 1.0f, 1.0f, 1.0f, 0.75f},
        {"at 4:3 nothing moves", {1, 1}, {1, 0}, 0.874f, 0.1f, 0.874f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HudPoint p = placeOnHud(c.scale, c.anchor, c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.placedX);
        EXPECT_FLOAT_EQ(p.y, c.placedY);
    }
}

}  // namespace
