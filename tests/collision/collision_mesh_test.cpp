// Collision records built from meshes: triangle count, up-facing flags,
// x/z rectangles, faces naming missing vertices, and the process-wide set.
#include <gtest/gtest.h>

#include <cmath>

#include "collision/collision.h"
#include "fixture_meshes.h"

namespace {

using fixture::meshFrom;
using fixture::meshOf;
using fixture::Triangle;

struct FacingCase {
    const char* what;
    Triangle triangle;
    bool facesUp;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FacingCase. Failures then show the case's text instead of its raw bytes.
void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.what; }

class FacesUp : public ::testing::TestWithParam<FacingCase> {};

TEST_P(FacesUp, FollowsTheWinding) {
    const FacingCase& c = GetParam();
    // The mesh holds this one triangle, so its record is at index 0.
    const CollisionMesh mesh = buildCollisionMesh(meshOf({c.triangle}));
    ASSERT_EQ(mesh.triangleCount, 1);
    EXPECT_EQ(bool(mesh.facesUp[0]), c.facesUp) << c.what;
}

// What decides is the sign of the normal's y part. The first floor has edges (0, 0, 10) and (10,
// 0, 0), giving 10 * 10 = 100, so it faces up. The steep one gives only 0.01 * 0.01 = 0.0001 and
// still counts as up. Vertical and degenerate triangles give 0, which is not up.
INSTANTIATE_TEST_SUITE_P(
    Cases, FacesUp,
    ::testing::Values(FacingCase{"floor wound towards +y", {0, 5, 0, 0, 5, 10, 10, 5, 0}, true},
                      FacingCase{"the same floor reversed", {0, 5, 0, 10, 5, 0, 0, 5, 10}, false},
                      FacingCase{"sloped floor", {0, 1, 0, 0, 21, 10, 10, 11, 0}, true},
                      FacingCase{"steep but still up", {0, 0, 0, 0, 1000, 0.01f, 0.01f, 0, 0}, true},
                      FacingCase{"vertical wall along x", {0, 0, 0, 0, 10, 0, 10, 0, 0}, false},
                      FacingCase{"vertical wall along z", {0, 0, 0, 0, 0, 10, 0, 10, 0}, false},
                      FacingCase{"ceiling (table underside)", {0, 20, 0, 10, 20, 0, 0, 20, 10}, false},
                      FacingCase{"degenerate: all on one line", {0, 0, 0, 1, 1, 1, 2, 2, 2}, false},
                      FacingCase{"degenerate: one point", {3, 3, 3, 3, 3, 3, 3, 3, 3}, false}));

// The corners' heights are 7, 1 and 9. Two of them lie beyond both maxima, so a y value mixed into
// the rectangle would show.
TEST(CollisionMeshTest, TriangleBoundsAreMinMaxOfXAndZ) {
    const CollisionMesh mesh = buildCollisionMesh(meshOf({{-3, 7, 4, 5, 1, -2, 1, 9, 8}}));
    ASSERT_EQ(mesh.triangleBounds.size(), 1u);
    EXPECT_EQ(mesh.triangleBounds[0].minX, -3);
    EXPECT_EQ(mesh.triangleBounds[0].maxX, 5);
    EXPECT_EQ(mesh.triangleBounds[0].minZ, -2);
    EXPECT_EQ(mesh.triangleBounds[0].maxZ, 8);
}

struct CountCase {
    int indexCount;
    int triangles;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.indexCount << " indices"; }

class TriangleCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(TriangleCount, IgnoresATrailingPartialTriangle) {
    const CountCase& c = GetParam();
    // Vertex 3 lies far away: a partial triangle made of it would stretch
    // the rectangles if it were counted.
    std::vector<int16_t> indices = {0, 1, 2, 2, 1, 3, 0, 3, 1};
    // Cuts the list to the case's length: 4 keeps 0, 1, 2, 2, one triangle and a spare index. A
    // count above 9 would pad with zeros and add triangles nobody listed.
    indices.resize(size_t(c.indexCount));
    const CollisionMesh mesh = buildCollisionMesh(meshFrom({0, 0, 0, 0, 0, 10, 10, 0, 0, 10, 0, 10}, indices));
    EXPECT_EQ(mesh.triangleCount, c.triangles);
    // Both lists run parallel to the triangles, so a partial triangle may not leave an entry in
    // either.
    EXPECT_EQ(mesh.facesUp.size(), size_t(c.triangles));
    EXPECT_EQ(mesh.triangleBounds.size(), size_t(c.triangles));
}

// Lengths 0 to 9 meet each remainder of a division by 3 several times, including no whole triangle
// at all.
INSTANTIATE_TEST_SUITE_P(Cases, TriangleCount,
                         ::testing::Values(CountCase{0, 0}, CountCase{1, 0}, CountCase{2, 0}, CountCase{3, 1},
                                           CountCase{4, 1}, CountCase{5, 1}, CountCase{6, 2}, CountCase{7, 2},
                                           CountCase{8, 2}, CountCase{9, 3}));

TEST(CollisionMeshTest, BlockedStartsFalse) {
    const CollisionMesh mesh = buildCollisionMesh(meshOf(fixture::rectangle(0, 0, 10, 10, 5)));
    EXPECT_FALSE(mesh.blocked);
    EXPECT_EQ(mesh.triangleCount, 2);
}

TEST(CollisionMeshTest, EmptyMeshHasNoTriangles) {
    const CollisionMesh mesh = buildCollisionMesh(Mesh{});
    EXPECT_EQ(mesh.triangleCount, 0);
    EXPECT_TRUE(mesh.facesUp.empty());
    // Searching must also work on a mesh without triangles, as a region whose file is missing is
    // still queried.
    EXPECT_EQ(searchSurfaces(mesh, 0, 0, 100).found, false);
}

// A face whose index could not be read is stored as -1, and one may name a
// vertex past the end of the list. Neither may be read; such a triangle can
// never be selected.
TEST(CollisionMeshTest, FacesNamingMissingVerticesAreNeverSelected) {
    // Three vertices make 0 to 2 the valid indices. The lists below try one under that range, one
    // just past it and the largest an int16_t holds.
    const std::vector<float> positions = {0, 5, 0, 0, 5, 10, 10, 5, 0};
    for (const std::vector<int16_t>& indices :
         {std::vector<int16_t>{0, 1, -1}, std::vector<int16_t>{0, 1, 3}, std::vector<int16_t>{0, 1, 32767}}) {
        const CollisionMesh mesh = buildCollisionMesh(meshFrom(positions, indices));
        // The bad triangle is still counted, so the triangles after it keep their numbers.
        ASSERT_EQ(mesh.triangleCount, 1);
        EXPECT_FALSE(mesh.facesUp[0]);
        // Comparisons with NaN are false, so no point passes as lying between such bounds.
        EXPECT_TRUE(std::isnan(mesh.triangleBounds[0].minX));
        EXPECT_EQ(triangleHeightAt(mesh, 0, 1, 1), noSurfaceBelow);
        EXPECT_EQ(searchSurfaces(mesh, 1, 1, 100).aboveTriangle, -1);
    }
}

TEST(CollisionMeshTest, ValidFacesBesideAMissingVertexStillWork) {
    // The broken triangle comes first on purpose: the valid one must still be found, and under its
    // own index 1.
    const CollisionMesh mesh = buildCollisionMesh(meshFrom({0, 5, 0, 0, 5, 10, 10, 5, 0}, {0, 1, 7, 0, 1, 2}));
    ASSERT_EQ(mesh.triangleCount, 2);
    const SurfaceSearch s = searchSurfaces(mesh, 1, 1, 100);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.belowTriangle, 1);
    EXPECT_EQ(s.below, 5);
}

TEST(CollisionSetTest, ProcessWideSetStartsEmpty) {
    // Tests in the same process share this set, so it is emptied first and the result doesn't
    // depend on their order.
    resetCollisionSet();
    const CollisionSet& set = collisionSet();
    for (const CollisionMesh& mesh : set.meshes) {
        EXPECT_EQ(mesh.triangleCount, 0);
        EXPECT_FALSE(mesh.blocked);
    }
    EXPECT_TRUE(set.pushBoxes.empty());
    EXPECT_EQ(set.currentPushBox, -1);
    EXPECT_EQ(set.fallTiltZ, 0);
    EXPECT_EQ(set.fallTiltX, 0);
    EXPECT_EQ(CollisionSet::meshCount, 7);
}

TEST(CollisionSetTest, ResetDropsMeshesAndBoxes) {
    // One mesh, one box and the current index are filled, so each of the checks after the reset
    // would fail if its part were left alone.
    collisionSet().meshes[3] = buildCollisionMesh(meshOf(fixture::rectangle(0, 0, 10, 10, 5)));
    collisionSet().pushBoxes.push_back(PushBox{});
    collisionSet().currentPushBox = 0;
    resetCollisionSet();
    EXPECT_EQ(collisionSet().meshes[3].triangleCount, 0);
    EXPECT_TRUE(collisionSet().pushBoxes.empty());
    EXPECT_EQ(collisionSet().currentPushBox, -1);
}

}  // namespace
