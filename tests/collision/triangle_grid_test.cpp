// The triangle grid must not change any query result: on random meshes with
// ties, shared edges, huge and degenerate triangles, the grid-driven search
// picks the same triangles as a scan of every triangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "collision/collision.h"
#include "fixture_meshes.h"

namespace {

using fixture::Triangle;

// Deterministic on every platform: only the engine's raw output is used.
class Random {
public:
    explicit Random(uint32_t seed) : engine_(seed) {}
    // n must be positive, since the remainder by zero is undefined.
    int upTo(int n) { return int(engine_() % uint32_t(n)); }  // 0 .. n-1
    // The engine yields 32-bit values, so dividing by 2^32 gives a fraction from 0 up to but not
    // including 1. With lo == hi the result is lo.
    double between(double lo, double hi) { return lo + (hi - lo) * (engine_() / 4294967296.0); }

private:
    std::mt19937 engine_;
};

// Coordinates on a half-unit lattice so that probes land on edges and
// vertices, and heights from a short list so that equal heights are common.
std::vector<Triangle> randomTriangles(Random& random, int count) {
    std::vector<Triangle> triangles;
    // 0 and 5 are listed twice, which makes them twice as likely and ties in height more frequent.
    const float heights[] = {0, 0, 2, 5, 5, 9.5f, 10, 10.5f, 20};
    for (int i = 0; i < count; ++i) {
        Triangle t;
        // About one triangle in fifty spans up to 80 units and so crosses many grid cells; the
        // others span at most 4.
        const bool huge = random.upTo(50) == 0;
        const float span = huge ? 80.0f : 4.0f;
        const float baseX = -60 + 0.5f * random.upTo(160);
        const float baseZ = -60 + 0.5f * random.upTo(160);
        for (int k = 0; k < 3; ++k) {
            // upTo(9) gives 0 to 8 eighths of the span, in steps of 0.5 for a normal triangle and
            // 10 for a huge one, so every vertex stays on the half-unit lattice. Vertices may
            // coincide or line up, which produces the degenerate triangles.
            t[3 * k] = baseX + span * 0.125f * random.upTo(9);
            t[3 * k + 1] =
                random.upTo(3) == 0 ? heights[random.upTo(9)] + 0.5f * random.upTo(5) : heights[random.upTo(9)];
            t[3 * k + 2] = baseZ + span * 0.125f * random.upTo(9);
        }
        triangles.push_back(t);
        if (random.upTo(10) == 0) {
            triangles.push_back(t);  // an exact duplicate: a tie on every point
        }
    }
    // Because of the duplicates the result can hold more than count triangles.
    return triangles;
}

// Compares the two searches field by field; returns whether a floor was found.
bool expectSameSearch(const CollisionMesh& indexed, const CollisionMesh& scanned, double x, double z, double limit) {
    // Triangle indexes are compared as well as heights: with duplicates present, two searches
    // could agree on a height and still pick different triangles.
    const SurfaceSearch a = searchSurfaces(indexed, x, z, limit);
    const SurfaceSearch b = searchSurfaces(scanned, x, z, limit);
    EXPECT_EQ(a.found, b.found) << x << ", " << z << " limit " << limit;
    EXPECT_EQ(a.belowTriangle, b.belowTriangle) << x << ", " << z << " limit " << limit;
    EXPECT_EQ(a.aboveTriangle, b.aboveTriangle) << x << ", " << z << " limit " << limit;
    EXPECT_EQ(a.below, b.below) << x << ", " << z << " limit " << limit;
    EXPECT_EQ(a.above, b.above) << x << ", " << z << " limit " << limit;
    return a.found;
}

TEST(TriangleGridTest, SameChoicesAsAFullScanOnRandomMeshes) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Random random(seed);
        const CollisionMesh indexed = buildCollisionMesh(fixture::meshOf(randomTriangles(random, 3000)));
        // With very few cells the grid would hardly narrow the search, and the comparison would
        // prove little.
        ASSERT_GT(indexed.grid.columns * indexed.grid.rows, 100) << "the grid must be in use";
        CollisionMesh scanned = indexed;
        // An empty grid makes the search go through every triangle. All other data is copied from
        // the indexed mesh, so a difference can only come from the grid.
        scanned.grid = TriangleGrid{};

        int hits = 0;
        for (int i = 0; i < 10000; ++i) {
            double x, z;
            if (random.upTo(2) == 0) {
                x = -70 + 0.125 * random.upTo(1200);  // lattice: edges and vertices
                z = -70 + 0.125 * random.upTo(1200);
            } else {
                x = random.between(-70, 80);
                z = random.between(-70, 80);
            }
            // Limits run from -1 to 20.5 while vertex heights run from 0 to 22, so surfaces occur
            // on both sides of the limit.
            const double limit = 0.5 * random.upTo(44) - 1;
            hits += expectSameSearch(indexed, scanned, x, z, limit);
            // Stops at the first mismatch, as one grid error could otherwise print thousands of
            // failures.
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
        // Two searches that both find nothing also agree, so enough probes must really hit a
        // floor.
        EXPECT_GT(hits, 500) << "probes should meet surfaces";
    }
}

TEST(TriangleGridTest, SameGroundHeightsAndWallFlags) {
    Random random(42);
    CollisionSet indexed;
    indexed.meshes[0] = buildCollisionMesh(fixture::meshOf(randomTriangles(random, 2000)));
    CollisionSet scanned = indexed;
    scanned.meshes[0].grid = TriangleGrid{};
    int walls = 0;
    for (int i = 0; i < 20000; ++i) {
        // x below 24 with z above -108 selects region 0, the only mesh filled here.
        const double x = random.between(-65, 23.9), z = random.between(-65, 80);
        const double y = 0.25 * random.upTo(100) - 15;
        const bool falling = random.upTo(2) == 0;
        // Contacts are cleared before each probe so that the blocked flags compared below come
        // from this probe alone.
        clearContacts(indexed);
        clearContacts(scanned);
        ASSERT_EQ(groundHeight(indexed, -10, falling, x, y, z, 0.5, 0.5),
                  groundHeight(scanned, -10, falling, x, y, z, 0.5, 0.5));
        ASSERT_EQ(indexed.meshes[0].blocked, scanned.meshes[0].blocked);
        // Counts the probes that touched a wall; the check after the loop ensures the flag
        // comparison was not just false against false.
        walls += indexed.meshes[0].blocked;
    }
    EXPECT_GT(walls, 100);
}

TEST(TriangleGridTest, CellListsAscendWithoutRepeats) {
    Random random(7);
    const CollisionMesh mesh = buildCollisionMesh(fixture::meshOf(randomTriangles(random, 1000)));
    const TriangleGrid& grid = mesh.grid;
    // One entry more than there are cells: the list of a cell runs from cellStart[cell] up to, not
    // including, cellStart[cell + 1], and the extra entry closes the last list.
    ASSERT_EQ(grid.cellStart.size(), size_t(grid.columns * grid.rows + 1));
    for (int cell = 0; cell < grid.columns * grid.rows; ++cell) {
        // Starting at the second entry skips empty and single-entry lists. The strict comparison
        // rules out repeats as well as disorder; a full scan also meets triangles in ascending
        // order, which matters when heights tie.
        for (int k = grid.cellStart[cell] + 1; k < grid.cellStart[cell + 1]; ++k) {
            ASSERT_LT(grid.cellTriangles[k - 1], grid.cellTriangles[k]) << "cell " << cell;
        }
    }
}

TEST(TriangleGridTest, EveryTriangleIsListedWhereItsInteriorLies) {
    Random random(9);
    const CollisionMesh mesh = buildCollisionMesh(fixture::meshOf(randomTriangles(random, 500)));
    for (int t = 0; t < mesh.triangleCount; ++t) {
        const TriangleBounds& b = mesh.triangleBounds[t];
        for (int i = 0; i < 20; ++i) {
            const double x = random.between(b.minX, b.maxX), z = random.between(b.minZ, b.maxZ);
            // Points on the border of the bounds are skipped, and so is every point of a triangle
            // with no width or depth, because between() then returns the border itself.
            if (!(b.minX < x && x < b.maxX && b.minZ < z && z < b.maxZ)) {
                continue;
            }
            const int cell = triangleGridCell(mesh.grid, x, z);
            const auto first = mesh.grid.cellTriangles.begin() + mesh.grid.cellStart[cell];
            const auto last = mesh.grid.cellTriangles.begin() + mesh.grid.cellStart[cell + 1];
            // The sample lies in the bounding box, not necessarily in the triangle, so this asks
            // for a listing wherever the box reaches. binary_search relies on the ascending order
            // tested above.
            ASSERT_TRUE(std::binary_search(first, last, t)) << "triangle " << t;
        }
    }
}

TEST(TriangleGridTest, HugeTrianglesDoNotBlowUpTheLists) {
    // Every triangle covers the whole footprint: a fine grid would list each
    // of them in every cell.
    std::vector<Triangle> triangles;
    for (int i = 0; i < 4000; ++i) {
        const float y = float(i % 17);
        triangles.push_back({-100, y, -100, -100, y, 100, 100, y, -100});
    }
    triangles.push_back({-1, 0, -1, -1, 0, 1, 1, 0, -1});
    const CollisionMesh mesh = buildCollisionMesh(fixture::meshOf(triangles));
    // Allows about 17 entries per triangle: with 4001 triangles at most 68018, where a grid of 100
    // cells listing them all everywhere would need over 400000.
    EXPECT_LE(mesh.grid.cellTriangles.size(), 17u * triangles.size() + 1);
    CollisionMesh scanned = mesh;
    scanned.grid = TriangleGrid{};
    // The limit 8.5 splits the heights 0 to 16, leaving candidates below and above. Probes with x
    // + z >= 0 lie on or past the long edge of the big triangles.
    for (double x : {-99.0, -0.5, 0.0, 0.25, 50.0}) {
        for (double z : {-99.0, -0.5, 0.0, 0.25, 50.0}) {
            expectSameSearch(mesh, scanned, x, z, 8.5);
        }
    }
}

TEST(TriangleGridTest, PointsOffTheGridFindNothing) {
    const CollisionMesh mesh = buildCollisionMesh(fixture::meshOf(fixture::rectangle(0, 0, 10, 10, 5)));
    // Converting 1e300, infinity or NaN to an integer is undefined, so such points have to be
    // turned away before a cell index is computed from them.
    for (double x : {-1e300, -5.0, 15.0, 1e300, double(INFINITY), double(NAN)}) {
        EXPECT_FALSE(searchSurfaces(mesh, x, 3, 100).found) << x;
        EXPECT_FALSE(searchSurfaces(mesh, 3, x, 100).found) << x;
    }
    EXPECT_TRUE(searchSurfaces(mesh, 3, 4, 100).found);
}

TEST(TriangleGridTest, FlatFootprintsStillWork) {
    // All rectangles collapse to a line in z: a one-row grid.
    const CollisionMesh line = buildCollisionMesh(fixture::meshOf({{0, 0, 5, 10, 0, 5, 20, 0, 5}}));
    EXPECT_EQ(line.grid.rows, 1);
    // The probe lies right on the collapsed triangle, yet a triangle without area has no interior
    // to hit.
    EXPECT_FALSE(searchSurfaces(line, 5, 5, 100).found);
    const CollisionMesh empty = buildCollisionMesh(Mesh{});
    // A mesh without triangles still gets one cell, with an empty list.
    EXPECT_EQ(empty.grid.columns * empty.grid.rows, 1);
    EXPECT_TRUE(empty.grid.cellTriangles.empty());
}

}  // namespace
