// Point-in-triangle on the floor plan and the plane height of one triangle.
#include <gtest/gtest.h>

#include "collision/collision.h"
#include "fixture_meshes.h"

namespace {

// The vertices are passed on in the order written, so a case also fixes the winding.
struct InsideCase {
    const char* what;
    PointXZ q, v1, v2, v3;
    bool inside;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label in place of the
// raw bytes of the struct.
void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.what; }

class InsideTriangle : public ::testing::TestWithParam<InsideCase> {};

TEST_P(InsideTriangle, StrictTest) {
    const InsideCase& c = GetParam();
    EXPECT_EQ(insideTriangleXZ(c.q, c.v1, c.v2, c.v3), c.inside) << c.what;
}

// A right triangle whose hypotenuse is the line x + z = 10: (4.999, 4.999) sums to 9.998 and is
// inside, (5, 5) is exactly on the line and counts as outside.
constexpr PointXZ a{0, 0}, b{10, 0}, c{0, 10};

INSTANTIATE_TEST_SUITE_P(
    Cases, InsideTriangle,
    ::testing::Values(
        InsideCase{"interior", {2, 3}, a, b, c, true}, InsideCase{"interior, other winding", {2, 3}, a, c, b, true},
        InsideCase{"interior, rotated order", {2, 3}, b, c, a, true},
        InsideCase{"just inside the hypotenuse", {4.999, 4.999}, a, b, c, true},
        InsideCase{"outside", {8, 8}, a, b, c, false}, InsideCase{"outside, negative side", {-1, 3}, a, b, c, false},
        InsideCase{"on edge a-b", {5, 0}, a, b, c, false}, InsideCase{"on edge a-c", {0, 5}, a, b, c, false},
        InsideCase{"on the hypotenuse", {5, 5}, a, b, c, false},
        InsideCase{"on the hypotenuse, other winding", {5, 5}, c, b, a, false},
        InsideCase{"at vertex a", {0, 0}, a, b, c, false}, InsideCase{"at vertex b", {10, 0}, a, b, c, false},
        InsideCase{"at vertex c", {0, 10}, a, b, c, false},
        InsideCase{"on an edge's line beyond the triangle", {15, 0}, a, b, c, false},
        InsideCase{"degenerate: collinear, point on the segment", {5, 5}, {0, 0}, {10, 10}, {3, 3}, false},
        InsideCase{"degenerate: collinear, point off the line", {5, 4}, {0, 0}, {10, 10}, {3, 3}, false},
        InsideCase{"degenerate: two equal vertices", {1, 1}, {0, 0}, {0, 0}, {4, 2}, false},
        InsideCase{"degenerate: one point", {0, 0}, {0, 0}, {0, 0}, {0, 0}, false}));

using fixture::meshOf;
using fixture::Triangle;

// Plane y = x + 2z + 1 through three vertices; x, z and y all exact.
const Triangle sloped{0, 1, 0, 0, 21, 10, 10, 11, 0};

// By the plane equation the heights are 2 + 6 + 1 = 9 and 1 + 2 + 1 = 4. Both probes are strictly
// inside, as needed to get a height at all.
TEST(TriangleHeight, PlaneThroughTheVertices) {
    const CollisionMesh mesh = buildCollisionMesh(meshOf({sloped}));
    EXPECT_DOUBLE_EQ(triangleHeightAt(mesh, 0, 2, 3), 2 + 2 * 3 + 1);
    EXPECT_DOUBLE_EQ(triangleHeightAt(mesh, 0, 1, 1), 1 + 2 * 1 + 1);
}

// The same triangle with its last two vertices swapped. That flips the sign of the plane normal,
// which has to cancel out of the height, so (2, 3) still gives 9.
TEST(TriangleHeight, WindingDoesNotChangeTheHeight) {
    const Triangle reversed{0, 1, 0, 10, 11, 0, 0, 21, 10};
    const CollisionMesh mesh = buildCollisionMesh(meshOf({reversed}));
    EXPECT_DOUBLE_EQ(triangleHeightAt(mesh, 0, 2, 3), 9);
}

TEST(TriangleHeight, OutsideOrOnTheEdgeGivesTheLowestDouble) {
    const CollisionMesh mesh = buildCollisionMesh(meshOf({sloped}));
    // The three probes are outside, on an edge and at a vertex. The edge and the vertex have a
    // well-defined plane height, but the strict inside test comes first.
    EXPECT_EQ(triangleHeightAt(mesh, 0, 8, 8), noSurfaceBelow);
    EXPECT_EQ(triangleHeightAt(mesh, 0, 5, 0), noSurfaceBelow);
    EXPECT_EQ(triangleHeightAt(mesh, 0, 0, 0), noSurfaceBelow);
    // Pins the marker to the most negative finite double, so that no finite surface height can be
    // lower.
    EXPECT_EQ(noSurfaceBelow, -1.7976931348623157e308);
}

TEST(TriangleHeight, ZeroHeightVerticesCountAsOneTenMillionth) {
    const CollisionMesh flat = buildCollisionMesh(meshOf({Triangle{0, 0, 0, 0, 0, 10, 10, 0, 0}}));
    // All three vertices are at 0 and are raised alike, so the plane stays level and the result is
    // exactly 1e-7.
    EXPECT_EQ(triangleHeightAt(flat, 0, 2, 3), 1e-7);

    // Only the zero vertices move: the slope now starts at 1e-7.
    const CollisionMesh ramp = buildCollisionMesh(meshOf({Triangle{0, 0, 0, 0, 0, 10, 10, 10, 0}}));
    // The two vertices at x = 0 rise to 1e-7 while the one at x = 10 keeps height 10, giving about
    // 5.00000005 halfway. Unraised vertices would give 5, which the next check excludes.
    EXPECT_NEAR(triangleHeightAt(ramp, 0, 5, 2), 1e-7 + 5 * (10 - 1e-7) / 10, 1e-12);
    EXPECT_NE(triangleHeightAt(ramp, 0, 5, 2), 5.0);
}

TEST(TriangleHeight, VerticalTriangleHasNoHeight) {
    // All vertices have z = 0, so the floor plan of the triangle is a line and its plane has no
    // single height at any point.
    const CollisionMesh wall = buildCollisionMesh(meshOf({Triangle{0, 0, 0, 0, 10, 0, 10, 0, 0}}));
    EXPECT_EQ(triangleHeightAt(wall, 0, 5, 0), noSurfaceBelow);
}

TEST(TriangleHeight, TriangleIndexOutOfRangeGivesTheLowestDouble) {
    const CollisionMesh mesh = buildCollisionMesh(meshOf({sloped}));
    // The mesh holds one triangle, so 0 is the only valid index. (2, 3) is inside that triangle,
    // which leaves the index as the sole reason for the marker.
    EXPECT_EQ(triangleHeightAt(mesh, 1, 2, 3), noSurfaceBelow);
    EXPECT_EQ(triangleHeightAt(mesh, -1, 2, 3), noSurfaceBelow);
}

}  // namespace
