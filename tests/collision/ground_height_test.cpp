// The ground-height query: climbing, the exact step-up limit, floors at 0,
// walls with and without a floor below, undersides, falling and the
// "first triangle wins" rule.
#include <gtest/gtest.h>

#include "collision/collision.h"
#include "fixture_meshes.h"

namespace {

using fixture::rectangle;
using fixture::setWith;
using fixture::Triangle;

// All fixtures live in mesh 0 (x < 24, z > -108). Probes at (3, 4) keep off
// the rectangles' diagonals and edges.
constexpr int region = 0;
// Every floor here is split along x + z = 0. With 3 + 4 = 7 the probe lies in the second triangle
// of each rectangle, the one with the odd index.
constexpr double px = 3, pz = 4;
// The offset is taken off y to get the level searched at and added to the surface found: y 0
// searches at 10, and a floor at 9.75 gives 9.75 - 10 = -0.25.
constexpr int carOffset = -10;

struct GroundCase {
    const char* what;
    std::vector<Triangle> triangles;
    double y;  // probe height (a wheel height: level = y + 10)
    bool falling;
    double expected;
    // Expected wall flag of the region's mesh after the one query. It is separate from the height:
    // a probe can meet a wall and still sink.
    bool blocked;
};

void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.what; }

class GroundHeight : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundHeight, ResultAndWallFlag) {
    const GroundCase& c = GetParam();
    // A new set for each case, because a query never clears the flag and an earlier wall would
    // show up here.
    CollisionSet set = setWith(region, c.triangles);
    const double h = groundHeight(set, carOffset, c.falling, px, c.y, pz, 0.5, 0.5);
    // Exact comparison works because the heights are quarters and halves, which floating point
    // holds without rounding. The floor at 0 is the exception, so its cases spell out the same
    // sum, 1e-7 - 10.
    EXPECT_EQ(h, c.expected) << c.what;
    EXPECT_EQ(set.meshes[region].blocked, c.blocked) << c.what;
}

const auto floorAt = [](float y) { return rectangle(-10, -10, 10, 10, y); };
const auto underside = [](float y) { return rectangle(-10, -10, 10, 10, y, false); };
using fixture::operator+;

// With y 0 the level is 10, the step-up limit 10.5 and the support limit 9.5. A top at 20 is a
// wall if no floor reaches 9.5: over a floor at 0 the probe keeps y, over one at 9.5 it drives on
// at -0.5. With nothing below it sinks by 3 if falling, wall or not. Only the lowest surface above
// counts, so an underside at 20 hides a top at 30. Without a wall the probe goes down to a floor
// at any depth, falling or not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroundHeight,
    ::testing::Values(
        GroundCase{"floor at the level", floorAt(10), 0, true, 0, false},
        GroundCase{"floor a little lower: the wheel goes down to it", floorAt(9.75f), 0, true, -0.25, false},
        GroundCase{"climbs less than the step-up", floorAt(10.25f), 0, true, 0.25, false},
        GroundCase{"exactly level + stepUp: neither floor nor wall", floorAt(10.5f), 0, true, -3, false},
        GroundCase{"exactly level + stepUp, not falling", floorAt(10.5f), 0, false, 0, false},
        GroundCase{"above the step-up, nothing below: wall, still sinks", floorAt(10.75f), 0, true, -3, true},
        GroundCase{"above the step-up, nothing below, not falling", floorAt(10.75f), 0, false, 0, true},
        GroundCase{"floor at 0 found at 1e-7", floorAt(0), -10, true, 1e-7 - 10, false},
        GroundCase{"floor at 0 seen from higher up", floorAt(0), 5, false, 1e-7 - 10, false},
        GroundCase{"wall with a floor far below: keeps y", floorAt(0) + floorAt(20), 0, true, 0, true},
        GroundCase{"wall with a floor far below, other order", floorAt(20) + floorAt(0), 0, true, 0, true},
        GroundCase{"floor exactly at level - tolerance is support", floorAt(9.5f) + floorAt(20), 0, true, -0.5, false},
        GroundCase{"floor just under level - tolerance: wall", floorAt(9.25f) + floorAt(20), 0, true, 0, true},
        GroundCase{"floor in reach under a box top: drives on", floorAt(10) + floorAt(20), 0, true, 0, false},
        GroundCase{"underside above never blocks", floorAt(0) + underside(20), 0, true, 1e-7 - 10, false},
        GroundCase{"underside alone: sinks, no wall", underside(20), 0, true, -3, false},
        GroundCase{"underside below is no floor", underside(5), 0, true, -3, false},
        GroundCase{"lowest surface above decides: underside first", floorAt(0) + underside(20) + floorAt(30), 0, true,
                   1e-7 - 10, false},
        GroundCase{"lowest surface above decides: top first", floorAt(0) + floorAt(20) + underside(30), 0, true, 0,
                   true},
        GroundCase{"highest floor below wins", floorAt(2) + floorAt(8) + floorAt(5), 0, true, -2, false},
        GroundCase{"equal heights above: first (underside) wins", floorAt(0) + underside(20) + floorAt(20), 0, true,
                   1e-7 - 10, false},
        GroundCase{"equal heights above: first (top) wins", floorAt(0) + floorAt(20) + underside(20), 0, true, 0, true},
        GroundCase{"no triangles: falling sinks by 3", {}, 7, true, 4, false},
        GroundCase{"no triangles: not falling keeps y", {}, 7, false, 7, false}));

TEST(GroundHeightTest, ProbeOnASharedEdgeFindsNoFloor) {
    // Both triangles of the rectangle share the diagonal from (-10, 10) to
    // (10, -10); a probe exactly on it is inside neither.
    CollisionSet set = setWith(region, floorAt(10));
    // Here x + z = 0, exactly on the diagonal. Half a unit further along z, in the next line, the
    // probe is inside a triangle and finds the floor.
    EXPECT_EQ(groundHeight(set, carOffset, true, 2, 0, -2, 0.5, 0.5), -3);
    EXPECT_EQ(groundHeight(set, carOffset, true, 2, 0, -1.5, 0.5, 0.5), 0);
}

TEST(GroundHeightTest, ProbeOutsideTheMeshFootprintFindsNothing) {
    CollisionSet set = setWith(region, floorAt(10));
    // x = 15 is still in region 0, so the right mesh is asked and simply has nothing there.
    EXPECT_EQ(groundHeight(set, carOffset, true, 15, 0, 0, 0.5, 0.5), -3);
    EXPECT_EQ(groundHeight(set, carOffset, true, 10, 0, 0, 0.5, 0.5), -3);  // on the outer edge
}

TEST(GroundHeightTest, OnlyTheRegionMeshIsAsked) {
    // The same floor in mesh 5 is not seen by a probe in region 0, and the
    // wall found in region 0 marks mesh 0 only.
    CollisionSet set = setWith(region, floorAt(20));
    // This floor lies exactly at the probe's level, so asking mesh 5 by mistake would give 0
    // instead of -3.
    set.meshes[5] = buildCollisionMesh(fixture::meshOf(floorAt(10)));
    EXPECT_EQ(groundHeight(set, carOffset, true, px, 0, pz, 0.5, 0.5), -3);
    EXPECT_TRUE(set.meshes[0].blocked);
    for (int m = 1; m < CollisionSet::meshCount; ++m) {
        EXPECT_FALSE(set.meshes[m].blocked) << m;
    }
}

TEST(GroundHeightTest, QueriesNeverClearTheWallFlag) {
    // The second rectangle is a plain floor at the probe's level for x 11 to 20, beside the wall.
    CollisionSet set = setWith(region, floorAt(20) + rectangle(11, -10, 20, 10, 10));
    groundHeight(set, carOffset, true, px, 0, pz, 0.5, 0.5);
    ASSERT_TRUE(set.meshes[region].blocked);
    // The probe at x = 15 stands on good floor, yet the flag from the first query stays. Whoever
    // needs a new answer has to call clearContacts first.
    EXPECT_EQ(groundHeight(set, carOffset, true, 15, 0, pz, 0.5, 0.5), 0);
    EXPECT_TRUE(set.meshes[region].blocked);
}

TEST(GroundHeightTest, OffsetZeroReturnsTheSurfaceItself) {
    CollisionSet set = setWith(region, floorAt(10));
    // Without an offset the level is y itself. From 10.25 the floor is just below; from 9.75 it is
    // 0.25 up, within the step-up of 0.5. Both give the surface height unchanged.
    EXPECT_EQ(groundHeight(set, 0, true, px, 10.25, pz, 0.5, 0.5), 10);
    EXPECT_EQ(groundHeight(set, 0, true, px, 9.75, pz, 0.5, 0.5), 10);
}

TEST(GroundHeightTest, LargerStepUpClimbsHigher) {
    CollisionSet set = setWith(region, floorAt(11.5f));
    // The limit is 10 + 1 = 11, so the surface at 11.5 is a wall and y stays 0. A step-up of 2
    // moves the limit to 12, and the probe climbs to 11.5 - 10 = 1.5.
    EXPECT_EQ(groundHeight(set, carOffset, false, px, 0, pz, 1.0, 0.5), 0);
    EXPECT_TRUE(set.meshes[region].blocked);
    // Needed between the two queries, or the flag of the first would fail the last check.
    clearContacts(set);
    EXPECT_EQ(groundHeight(set, carOffset, false, px, 0, pz, 2.0, 0.5), 1.5);
    EXPECT_FALSE(set.meshes[region].blocked);
}

TEST(GroundHeightTest, SearchReportsTheTrianglesChosen) {
    // Two floors at the same height: the first in index order stays chosen.
    const CollisionMesh mesh =
        buildCollisionMesh(fixture::meshOf(floorAt(2) + floorAt(5) + floorAt(5) + floorAt(30) + floorAt(30)));
    // The limit 10.5 is the level plus the step-up, and it parts the floors at 2 and 5 from those
    // at 30. Each floor adds two triangles, so the first floor at 5 has 2 and 3, the first at 30
    // has 6 and 7.
    const SurfaceSearch s = searchSurfaces(mesh, px, pz, 10.5);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.below, 5);
    EXPECT_EQ(s.belowTriangle, 3);  // triangles 3 and 5 both hold (3, 4) at 5
    EXPECT_EQ(s.above, 30);
    EXPECT_EQ(s.aboveTriangle, 7);  // likewise 7 and 9 at 30
}

TEST(GroundHeightTest, GlobalSetAnswersThroughTheShortForms) {
    resetCollisionSet();
    // The short forms take no set and work on the process-wide one, so the fixture has to be put
    // there.
    collisionSet() = setWith(region, floorAt(20));
    EXPECT_EQ(groundHeight(carOffset, true, px, 0, pz, 0.5, 0.5), -3);
    EXPECT_TRUE(contactAt(px, 0, pz));
    clearContacts();
    EXPECT_FALSE(contactAt(px, 0, pz));
    // Leaves the shared set empty for the tests that run later in this process.
    resetCollisionSet();
}

}  // namespace
