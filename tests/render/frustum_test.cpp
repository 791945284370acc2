// Frustum planes from a known projection x modelview and the bounding-sphere
// test, including the edge case of a sphere exactly r outside a plane.
#include <gtest/gtest.h>

#include <cmath>

#include "render/frustum.h"

namespace {

// glOrtho(l, r, b, t, n, f) as OpenGL stores it (column-major).
std::array<float, 16> ortho(float l, float r, float b, float t, float n, float f) {
    return {2 / (r - l),
            0,
            0,
            0,
            0,
            2 / (t - b),
            0,
            0,
            0,
            0,
            -2 / (f - n),
            0,
            -(r + l) / (r - l),
            -(t + b) / (t - b),
            -(f + n) / (f - n),
            1};
}

// glFrustum(l, r, b, t, n, f), column-major.
std::array<float, 16> frustum(float l, float r, float b, float t, float n, float f) {
    return {2 * n / (r - l),
            0,
            0,
            0,
            0,
            2 * n / (t - b),
            0,
            0,
            (r + l) / (r - l),
            (t + b) / (t - b),
            -(f + n) / (f - n),
            -1,
            0,
            0,
            -2 * f * n / (f - n),
            0};
}

std::array<float, 16> translate(float x, float y, float z) { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}; }

TEST(Frustum, ProductIsProjectionTimesModelview) {
    // Scale by 0.125 after a move by (4, 0, 0): a point at x = 4 lands at 1.
    const auto m = multiplyColumnMajor(ortho(-8, 8, -8, 8, -8, 8), translate(4, 0, 0));
    EXPECT_EQ(m[0], 0.125f);
    EXPECT_EQ(m[12], 0.5f);
    EXPECT_EQ(m[15], 1.0f);
    EXPECT_EQ(m[10], -0.125f);
}

TEST(Frustum, OrthographicPlanesAreTheBoxSides) {
    const FrustumPlanes planes = frustumPlanes(ortho(-8, 8, -8, 8, -8, 8));
    struct Expected {
        const char* name;
        Plane plane;
    };
    // Right, left, top, bottom, far, near; normals point inwards, distance 8.
    const Expected expected[6] = {{"right", {-1, 0, 0, 8}}, {"left", {1, 0, 0, 8}}, {"top", {0, -1, 0, 8}},
                                  {"bottom", {0, 1, 0, 8}}, {"far", {0, 0, 1, 8}},  {"near", {0, 0, -1, 8}}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_NEAR(planes[i].a, expected[i].plane.a, 1e-6);
        EXPECT_NEAR(planes[i].b, expected[i].plane.b, 1e-6);
        EXPECT_NEAR(planes[i].c, expected[i].plane.c, 1e-6);
        EXPECT_NEAR(planes[i].d, expected[i].plane.d, 1e-6);
    }
}

TEST(Frustum, SpheresAgainstAnOrthographicViewMovedByTheModelview) {
    // Powers of two keep every plane exact. The modelview moves the world by
    // (4, 0, 0): world x in (-12, 4) is in view.
    const FrustumPlanes planes = frustumPlanes(multiplyColumnMajor(ortho(-8, 8, -8, 8, -8, 8), translate(4, 0, 0)));
    struct Case {
        const char* name;
        float x, y, z, r;
        bool inView;
    };
    // clang-format off
    const Case cases[] = {
        {"centre", -4, 0, 0, 0, true},
        {"just inside the right side", 3.5f, 0, 0, 0, true},
        {"exactly r outside the right side", 6, 0, 0, 2, false},
        {"a little less than r outside", 5.5f, 0, 0, 2, true},
        {"on the left side with radius 0", -12, 0, 0, 0, false},
        {"far outside left, big radius reaches in", -30, 0, 0, 19, true},
        {"above the top", 0, 11, 0, 2, false},
        {"exactly r below the bottom", 0, -10, 0, 2, false},
        {"beyond the far plane", 0, 0, -10.5f, 2, false},
        {"reaching over the near plane", 0, 0, 9, 2, true},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(sphereInFrustum(planes, c.x, c.y, c.z, c.r), c.inView) << c.name;
}

TEST(Frustum, PerspectiveViewOfTheGame) {
    // The game's frame projection with an eye moved back by 20 along z.
    const FrustumPlanes planes =
        frustumPlanes(multiplyColumnMajor(frustum(-1, 1, -0.75f, 0.75f, 1.5f, 600), translate(0, 0, -20)));
    struct Case {
        const char* name;
        float x, y, z, r;
        bool inView;
    };
    // clang-format off
    const Case cases[] = {
        {"straight ahead", 0, 0, 0, 1, true},
        {"behind the eye", 0, 0, 30, 1, false},
        {"beyond the far plane", 0, 0, -600, 5, false},
        {"far to the side", 200, 0, 0, 1, false},
        {"to the side but big enough to reach in", 40, 0, 0, 25, true},
        {"inside the right edge", 12, 0, 0, 0.5f, true},
        {"just outside the right edge", 14, 0, 0, 0.5f, false},
        {"just outside, radius reaching in", 14, 0, 0, 1, true},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(sphereInFrustum(planes, c.x, c.y, c.z, c.r), c.inView) << c.name;
}

TEST(Frustum, MarkingUsesOriginAndUnscaledExtent) {
    const FrustumPlanes planes = frustumPlanes(ortho(-8, 8, -8, 8, -8, 8));
    auto object = [](double x, float extent, double scale) {
        SceneObject o;
        o.position = {x, 0, 0};
        o.mesh.extent = extent;
        o.scale = scale;
        return o;
    };
    // clang-format off
    std::vector<SceneObject> objects = {
        object(0, 1, 1),     // in view
        object(10, 1, 1),    // out
        object(10, 1, 5),    // scaled up, still judged by the unscaled extent: out
        object(8.5, 0, 1),   // a mesh of zeros: radius 0, out as soon as its origin leaves
        object(7.5, 0, 1),   // in
    };
    // clang-format on
    // Every result must be written, whatever the list held before.
    ObjectsInView inView = {0, 1, 1, 1, 0, 1, 1};
    markObjectsInView(planes, objects, inView);
    ASSERT_EQ(inView.size(), objects.size());
    const bool expected[] = {true, false, false, false, true};
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(inView[i] != 0, expected[i]) << "object " << i;
        EXPECT_EQ(objectInView(inView, true, i), expected[i]) << "object " << i << " with culling on";
        // Culling switched off draws every object, whatever the last cull found.
        EXPECT_TRUE(objectInView(inView, false, i)) << "object " << i << " with culling off";
    }
    // An object the cull has not seen yet (the list grew since) is drawn.
    EXPECT_TRUE(objectInView(inView, true, objects.size()));
}

}  // namespace
