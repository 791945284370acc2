// Every trigger cube stands over ground at its own height: at points inside
// its x/z range, the highest surface under the cube's top (the ground the car
// stands on there) gives a wheel height strictly inside the cube's y range.
// And the game's resets land on ground at about 10.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "collision/collision.h"
#include "gameplay/game_state.h"
#include "missions/missions.h"
#include "tests/world/world_data.h"

namespace {

class WorldGround : public testing::Test {
protected:
    static void SetUpTestSuite() {
        loadCollisionSet(set(), worldDataFolder());
        buildMissionTable();
    }
    static CollisionSet& set() {
        static CollisionSet s;
        return s;
    }
    // The ground a car standing at (x, z) has below `top`, or nothing.
    static SurfaceSearch groundAt(double x, double z, double top) {
        return searchSurfaces(set().meshes[collisionRegionFor(x, z)], x, z, top);
    }
};

class CubeGround : public WorldGround, public testing::WithParamInterface<int> {};

TEST_P(CubeGround, GroundUnderTheCubeGivesAWheelHeightInsideIt) {
    ASSERT_FALSE(worldDataFolder().empty());
    const MissionTarget& t = missionTable().targets[GetParam()];
    constexpr int samples = 9;
    std::ostringstream misses;
    for (int i = 0; i < samples; ++i)
        for (int k = 0; k < samples; ++k) {
            // Strictly inside, a little way in from the faces.
            const double x = t.x + t.size * (0.02 + 0.96 * i / (samples - 1));
            const double z = t.z + t.size * (0.02 + 0.96 * k / (samples - 1));
            const SurfaceSearch s = groundAt(x, z, t.y + t.size + 10.0);
            const double wheel = s.below + tuning::probeOffset;
            if (!s.found || !(wheel > t.y && wheel < t.y + t.size))
                misses << " (" << x << ", " << z << "): " << (s.found ? std::to_string(wheel) : "no ground");
        }
    EXPECT_TRUE(misses.str().empty()) << t.name << " wants wheel heights " << t.y << " to " << t.y + t.size << ";"
                                      << misses.str();
}

std::string targetName(const testing::TestParamInfo<int>& info) {
    static const char* names[missionTargetCount] = {
        "lamp", "letterH", "letterE", "letterL", "letterP", "spotH2",  "laptop", "lampB",  "phone", "radio", "glass",
        "tv",   "cup",     "record",  "number1", "number2", "number3", "jump",   "tvJump", "heart", "book"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(AllTargets, CubeGround, testing::Range(0, missionTargetCount), targetName);

struct Landing {
    const char* what;
    double x, z, heading;
};

class ResetGround : public WorldGround, public testing::WithParamInterface<Landing> {};

// After every reset the car probes from ground level 10: each wheel and side
// probe needs up-facing ground between 5 and 10.4 under it, found by the same
// strict point-in-triangle test (so never on a triangle's edge).
TEST_P(ResetGround, EveryProbeOfTheCarFindsGroundAtAboutTen) {
    ASSERT_FALSE(worldDataFolder().empty());
    const Landing& l = GetParam();
    const double th = l.heading * tuning::pi / 180.0, s = std::sin(th), c = std::cos(th);
    const double f = tuning::wheelForward, r = tuning::wheelRight;
    const double probes[6][2] = {
        {f * s, -f * c}, {f * s + r * c, r * s - f * c}, {0, 0},
        {r * c, r * s},  {f * s / 2, -f * c / 2},        {(f * s + 2 * r * c) / 2, (2 * r * s - f * c) / 2}};
    for (const auto& p : probes) {
        const SurfaceSearch g = groundAt(l.x + p[0], l.z + p[1], 10.4 + 0.5);
        EXPECT_TRUE(g.found && g.below > 5.0 && g.below <= 10.4)
            << l.what << ": ground " << g.below << " at (" << l.x + p[0] << ", " << l.z + p[1] << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Resets, ResetGround,
                         testing::Values(Landing{"start and fall-out", 0, -15, 0}, Landing{"paw hit", 0, -10, 0},
                                         Landing{"into the TV world", 148.5, -401, 0},
                                         Landing{"back from the TV world", 130.5, -202, 200}),
                         [](const testing::TestParamInfo<Landing>& info) { return std::to_string(info.index); });

// Driving straight on from a heading-0 reset keeps x exact: no floor triangle
// may have an edge along the lines the wheels then run on.
TEST_F(WorldGround, NoFloorEdgeLiesOnTheLinesTheWheelsRunAlongAfterAReset) {
    ASSERT_FALSE(worldDataFolder().empty());
    for (int m = 0; m < CollisionSet::meshCount; ++m) {
        const CollisionMesh& mesh = set().meshes[m];
        for (int t = 0; t < mesh.triangleCount; ++t) {
            if (!mesh.facesUp[t]) continue;
            for (int k = 0; k < 3; ++k) {
                const int a = mesh.mesh.indices[3 * t + k], b = mesh.mesh.indices[3 * t + (k + 1) % 3];
                const double xa = mesh.mesh.positions[3 * a], xb = mesh.mesh.positions[3 * b];
                for (double line : {0.0, 4.3256, 148.5, 152.8256})
                    EXPECT_FALSE(std::abs(xa - line) < 1e-4 && std::abs(xb - line) < 1e-4)
                        << "mesh " << m << " triangle " << t << " has an edge on x = " << line;
            }
        }
    }
}

}  // namespace
