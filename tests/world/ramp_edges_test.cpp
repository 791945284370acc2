// The radio's ramp, climbed along each of its edges: a car whose wheels run
// just inside the ramp's left or right edge, or drift over it on the way up,
// drives from the podium onto the radio's shelf without meeting anything
// beside the ramp (no bounce, no sideways nudge), at 30 and 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>

#include "collision/collision.h"
#include "gameplay/car_motion.h"
#include "missions/missions.h"
#include "tests/support/game_harness.h"
#include "tests/world/route_driver.h"
#include "tests/world/world_data.h"
#include "tools/datagen/world/layout.h"

namespace {

struct EdgeCase {
    const char* name;
    double leftWheelX;  // the car's left wheel line at the start (its reference point's x)
    double heading;     // 0 climbs straight; a few degrees off drifts over the edge
    double framesPerSecond;
};

// Just inside the ramp's edges: the left wheels 0.2 inside its left edge, or
// the right wheels 0.2 inside its right edge.
constexpr double inside = 0.2;
const double leftEdge = layout::radioRampX0 + inside;
const double rightEdge = layout::radioRampX1 - inside - 4.3256;

class RadioRampEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(RadioRampEdge, ClimbsOntoTheShelf) {
    const std::string& folder = worldDataFolder();
    ASSERT_FALSE(folder.empty()) << "the generator failed";
    GameHarness game(GetParam().framesPerSecond);
    startInWorld(game, folder);

    // On the podium before the ramp's foot, facing up it.
    const routes::Placement start{GetParam().leftWheelX, layout::radioRampZ1 + 14, GetParam().heading, layout::podiumY};
    placeCar(start);
    while (game.state().timing.calibrating) game.frame();
    placeCar(start);
    game.frame();

    CarState& car = game.car();
    const double shelfWheel = layout::radioShelfY + tuning::probeOffset;
    const double t0 = game.now();
    game.hold('W', t0, t0 + 20);
    double lastZ = car.z;
    int stuckFrames = 0;
    bool bounced = false;
    const bool onShelf = game.runUntil(
        [&] {
            // Stuck: the car no longer moves up the ramp.
            stuckFrames = car.z < lastZ - 1e-3 ? 0 : stuckFrames + 1;
            lastZ = car.z;
            bounced = bounced || car.speed < 0;
            return car.z < layout::radioRampZ0 - 0.3 && car.wheelHeights[RearLeft] > shelfWheel - 0.5;
        },
        t0 + 20);
    EXPECT_TRUE(onShelf) << "car at (" << car.x << ", " << car.z << ") heading " << car.heading << " speed "
                         << car.speed << " wheels " << car.wheelHeights[FrontLeft] << " / "
                         << car.wheelHeights[RearLeft] << ", standing still for " << stuckFrames << " frames";
    EXPECT_FALSE(bounced) << "the car met a wall";
    // Nothing beside the ramp pushed it sideways: it kept the line of its heading.
    const double drift = (start.z - car.z) * std::tan(GetParam().heading * tuning::pi / 180);
    EXPECT_NEAR(car.x, start.x + drift, 0.05);
}

INSTANTIATE_TEST_SUITE_P(World, RadioRampEdge,
                         testing::Values(EdgeCase{"left_edge_at_30fps", leftEdge, 0, 30},
                                         EdgeCase{"left_edge_at_60fps", leftEdge, 0, 60},
                                         EdgeCase{"right_edge_at_30fps", rightEdge, 0, 30},
                                         EdgeCase{"right_edge_at_60fps", rightEdge, 0, 60},
                                         EdgeCase{"over_the_left_edge_at_30fps", leftEdge, 356, 30},
                                         EdgeCase{"over_the_right_edge_at_30fps", rightEdge, 4, 30},
                                         EdgeCase{"middle_at_30fps", (leftEdge + rightEdge) / 2, 0, 30}),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace
