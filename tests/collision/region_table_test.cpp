// Region table: which collision mesh answers a probe, including the boundary
// points the table itself leaves open.
#include <gtest/gtest.h>

#include <cmath>

#include "collision/collision.h"

namespace {

struct RegionCase {
    double x, z;
    int region;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << "x " << c.x << " z " << c.z; }

class RegionTable : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionTable, SelectsMesh) {
    const RegionCase& c = GetParam();
    EXPECT_EQ(collisionRegionFor(c.x, c.z), c.region) << "x " << c.x << " z " << c.z;
}

// Rows of the table, and their strict borders.
INSTANTIATE_TEST_SUITE_P(
    TableRows, RegionTable,
    ::testing::Values(RegionCase{0, -15, 0}, RegionCase{23.999, -107.999, 0}, RegionCase{-500, 500, 0},
                      RegionCase{0, -108, 1},  // z <= -108 belongs to mesh 1
                      RegionCase{23.9, -400, 1}, RegionCase{24.001, -200, 2}, RegionCase{110.9, -260.5, 2},
                      RegionCase{110.9, -170.001, 2}, RegionCase{111.001, -200, 3}, RegionCase{500, -260.59, 3},
                      RegionCase{165.001, -169.999, 4}, RegionCase{300, 100, 4}, RegionCase{164.999, -169.999, 5},
                      RegionCase{24.001, 50, 5}, RegionCase{24, -260.601, 6},  // row 4 has no x bound beyond x >= 24
                      RegionCase{148.5, -401, 6}, RegionCase{1000, -1000, 6}));

// Points no row matches: the smaller-x side of a fixed-x boundary, the
// larger-z side of a fixed-z boundary.
INSTANTIATE_TEST_SUITE_P(OpenBoundaries, RegionTable,
                         ::testing::Values(RegionCase{24, -200, 1},  // x == 24 in the middle band -> x < 24 side
                                           RegionCase{24, -50, 0},   // x == 24 above z -170, z > -108
                                           RegionCase{24, -150, 1},  // x == 24 above z -170, z <= -108
                                           RegionCase{24, -170, 1},  // corner: x == 24 decides first
                                           RegionCase{24, -260.6, 1},
                                           RegionCase{111, -200, 2},  // x == 111 -> the smaller-x side
                                           RegionCase{165, -100, 5},  // x == 165 -> the smaller-x side
                                           RegionCase{100, -170, 5},  // z == -170 -> larger z (above the band)
                                           RegionCase{200, -170, 4}, RegionCase{165, -170, 5},
                                           RegionCase{100, -260.6, 2},  // z == -260.6 -> larger z (the band)
                                           RegionCase{200, -260.6, 3}, RegionCase{111, -260.6, 2},
                                           RegionCase{111, -170, 5}));

TEST(RegionTableTest, NonFiniteCoordinatesStillNameAMesh) {
    const double inf = INFINITY;
    for (double x : {double(NAN), inf, -inf, 0.0, 100.0}) {
        for (double z : {double(NAN), inf, -inf, 0.0, -200.0}) {
            const int region = collisionRegionFor(x, z);
            EXPECT_GE(region, 0);
            EXPECT_LT(region, CollisionSet::meshCount);
        }
    }
}

}  // namespace
