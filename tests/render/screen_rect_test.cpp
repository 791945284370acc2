// Screen rectangles: the pixel box of polygons in eye coordinates under the
// game's frame projection (glFrustum(-1, 1, -0.75, 0.75, 1.5, 600) on a
// 1024 x 768 viewport), cut at the near plane.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "render/screen_rect.h"

namespace {

// Checks how points in eye coordinates become a pixel box. Each test takes a new ScreenBounds from
// frameBounds, lets includePolygon or includeVertices widen it, and reads the result with
// pixelRect. The bounds collect what they are given, so sharing them between cases would mix their
// boxes. The two ways in differ behind the camera: a polygon is cut at the near plane, a set of
// vertices is refused as a whole.
ScreenBounds frameBounds() {
    const float n = 1.5f, f = 600.0f;
    std::array<float, 16> p{};
    p[0] = n;                // 2n / (right - left), with left -1 and right 1
    p[5] = 2.0f * n / 1.5f;  // 2n / (top - bottom), with -0.75 and 0.75
    p[10] = -(f + n) / (f - n);
    p[11] = -1.0f;
    p[14] = -2.0f * f * n / (f - n);
    return screenBounds(p, {0, 0, 1024, 768});
}

struct PolygonCase {
    const char* what;
    std::vector<EyePoint> corners;
    ScreenRect expected;
};

// googletest finds this overload through the argument's namespace and names the case in its
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.what; }

class PolygonRect : public testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonRect, CoversWhatItCanRasterise) {
    const PolygonCase& c = GetParam();
    ScreenBounds bounds = frameBounds();
    includePolygon(bounds, c.corners.data(), static_cast<int>(c.corners.size()));
    const ScreenRect r = pixelRect(bounds);
    EXPECT_EQ(r.x0, c.expected.x0);
    EXPECT_EQ(r.y0, c.expected.y0);
    EXPECT_EQ(r.x1, c.expected.x1);
    EXPECT_EQ(r.y1, c.expected.y1);
}

// In the last case x = 20 at depth 10 gives 1.5 * 20 / 10 = 3 in device coordinates, pixel 2048,
// beyond the right edge at 1024. An empty result is expected as four zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonRect,
    testing::Values(
        // x 512 +- 0.15 * 512, y 384 +- 0.2 * 384, widened by a pixel.
        PolygonCase{"square ahead", {{-1, -1, -10}, {1, -1, -10}, {1, 1, -10}, {-1, 1, -10}}, {434, 306, 590, 462}},
        PolygonCase{"behind the camera", {{-1, -1, 5}, {1, -1, 5}, {1, 1, 5}, {-1, 1, 5}}, {0, 0, 0, 0}},
        // Cut at z = -1.5 its ends reach x = +-1 in device coordinates: the whole width.
        PolygonCase{"strip reaching behind the camera",
                    {{-1, 0, -10}, {1, 0, -10}, {1, 0, 10}, {-1, 0, 10}},
                    {0, 383, 1024, 385}},
        PolygonCase{
            "off to the right, cut to the viewport", {{20, -1, -10}, {30, -1, -10}, {30, 1, -10}}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<PolygonCase>& info) {
        std::string name = info.param.what;
        // googletest accepts only letters, digits and underscores in these names, so spaces and
        // commas are replaced.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ScreenRect, VerticesAllAheadGiveTheirOwnBox) {
    ScreenBounds bounds = frameBounds();
    // The second point gives x = 512 + 0.15 * 512 = 588.8, rounded up to 589 and widened to 590.
    const EyePoint points[2] = {{0, 0, -10}, {1, 1, -10}};
    ASSERT_TRUE(includeVertices(bounds, points, 2));
    const ScreenRect r = pixelRect(bounds);
    EXPECT_EQ(r.x0, 511);
    EXPECT_EQ(r.x1, 590);
    EXPECT_EQ(r.y0, 383);
    EXPECT_EQ(r.y1, 462);
}

TEST(ScreenRect, VerticesWithOneBehindTheCameraTakeNone) {
    ScreenBounds bounds = frameBounds();
    const EyePoint points[2] = {{0, 0, -10}, {0, 0, 1}};
    EXPECT_FALSE(includeVertices(bounds, points, 2));
    // The first point lies ahead, yet it must leave no trace in the bounds once the call has
    // returned false.
    EXPECT_TRUE(pixelRect(bounds).empty());
}

TEST(ScreenRect, IntersectionOfDisjointBoxesIsEmpty) {
    // The boxes touch at x = 10 but share no pixel, because x1 and y1 are exclusive.
    EXPECT_TRUE(intersect({0, 0, 10, 10}, {10, 0, 20, 10}).empty());
    const ScreenRect r = intersect({0, 0, 10, 10}, {5, 2, 20, 8});
    EXPECT_EQ(r.x0, 5);
    EXPECT_EQ(r.y0, 2);
    EXPECT_EQ(r.x1, 10);
    EXPECT_EQ(r.y1, 8);
}

}  // namespace
