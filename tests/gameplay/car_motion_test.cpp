// Car motion: the rules of the driving step and the wheels, then whole driving
// scenarios on small fixture rooms through the real frame loop.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/car_motion.h"
#include "shell/game_loop.h"
#include "tests/support/fixture_meshes.h"
#include "tests/support/game_harness.h"

namespace {

// Region 0 (x < 24, z > -108) with a floor at height 10, where a reset car stands.
FixtureMesh startFloor() { return std::move(FixtureMesh().floor(-150.3f, 23.7f, -107.6f, 60.2f, 10.0f)); }

}  // namespace

// The offsets are measured from the rear left wheel. At heading 0 forward is -z and right is +x,
// so the front left wheel lies at z -7.7232, the rear right one at x 4.3256, and the left side
// probe halfway along the car.
TEST(CarGeometry, WheelOffsetsAtHeadingZero) {
    const ProbeOffsets o = probeOffsets(0.0f);
    EXPECT_NEAR(o.frontLeft.x, 0.0, 1e-12);
    EXPECT_NEAR(o.frontLeft.z, -7.7232, 1e-6);
    EXPECT_NEAR(o.frontRight.x, 4.3256, 1e-6);
    EXPECT_NEAR(o.frontRight.z, -7.7232, 1e-6);
    EXPECT_NEAR(o.rearRight.x, 4.3256, 1e-6);
    EXPECT_NEAR(o.rearRight.z, 0.0, 1e-12);
    EXPECT_NEAR(o.leftSide.z, -7.7232 / 2, 1e-6);
}

// The probes must sit exactly where the motion formulas put the wheels in
// double arithmetic: a float wheel offset is 1.6e-7 off, enough for a wheel on
// a slope to read a height one float step away.
TEST(CarGeometry, WheelOffsetsAreExactInDouble) {
    // Written out again as double literals: a tuning constant narrowed to float would no longer
    // compare equal.
    const double forward = 7.7232, right = 4.3256;
    EXPECT_EQ(tuning::wheelForward, forward);
    EXPECT_EQ(tuning::wheelRight, right);
    for (float heading : {0.0f, 30.0f, 90.0f, 200.0f, 333.3f}) {
        SCOPED_TRACE(heading);
        const double theta = heading * 3.141592653589793 / 180;
        const double s = std::sin(theta), c = std::cos(theta);
        const ProbeOffsets o = probeOffsets(heading);
        // EXPECT_EQ demands the very same double, so even a change in the order of the arithmetic
        // inside probeOffsets can fail here.
        EXPECT_EQ(o.frontLeft.x, forward * s + 0 * c);
        EXPECT_EQ(o.frontLeft.z, 0 * s - forward * c);
        EXPECT_EQ(o.frontRight.x, forward * s + right * c);
        EXPECT_EQ(o.frontRight.z, right * s - forward * c);
        EXPECT_EQ(o.rearRight.x, right * c);
        EXPECT_EQ(o.rearRight.z, right * s);
    }
}

TEST(CarGeometry, FrontAxleMidpointIsWhatTheMissionsSee) {
    GameHarness game;
    game.collision(0) = startFloor().build();
    game.start();
    game.frame();
    const AxlePoint front = frontAxleMidpoint();
    // The car starts at x 0, z -15 with heading 0. The midpoint therefore lies half a car width to
    // the right, at about 2.163, and one wheelbase ahead, at about -22.723.
    EXPECT_NEAR(front.x, 4.3256 / 2, 1e-5);
    EXPECT_NEAR(front.z, -15.0 - 7.7232, 1e-5);
}

struct BounceCase {
    int speed, boostLevel;
    int expectedSpeed;
};

class ContactBounce : public testing::TestWithParam<BounceCase> {};

TEST_P(ContactBounce, ReversesAndEndsABoost) {
    resetGameGlobals();
    CarState& car = gameState().car;
    car.speed = GetParam().speed;
    // The boost is set up by hand as engaged, with doubled step and top speed. In the cases
    // without one, the last four checks show that the ordinary values stay as they were.
    if (GetParam().boostLevel) {
        car.boostLevel = GetParam().boostLevel;
        car.boosted = true;
        car.accelerationStep = 100;
        car.topSpeed = 2000;
    }
    reverseOnContact();
    EXPECT_EQ(car.speed, GetParam().expectedSpeed);
    EXPECT_EQ(car.boostLevel, 0);
    EXPECT_FALSE(car.boosted);
    EXPECT_EQ(car.accelerationStep, 50);
    EXPECT_EQ(car.topSpeed, 1000);
}

// Slow contacts are thrown back faster than they arrived, 40 becoming -100 and -50 becoming 110,
// while 800 is simply reversed and a standing car gets no push. The boosted 2000 is first halved
// to 1000 and then reversed.
INSTANTIATE_TEST_SUITE_P(Speeds, ContactBounce,
                         testing::Values(BounceCase{40, 0, -100}, BounceCase{800, 0, -800}, BounceCase{-50, 0, 110},
                                         BounceCase{0, 0, 0}, BounceCase{2000, 2, -1000}));

TEST(CarRules, ResetDuringABoostHalvesTheSpeedAndKeepsIt) {
    resetGameGlobals();
    CarState& car = gameState().car;
    car.speed = 900;
    engageBoost();
    EXPECT_EQ(car.speed, 1800);
    EXPECT_EQ(car.topSpeed, 2000);
    engageBoost();  // only once
    EXPECT_EQ(car.speed, 1800);
    car.wheelHeights = {3, 3, 3, 3};
    // Ending the boost halves 1800 back to 900. The reset places and turns the car and clears the
    // wheel heights, but does not stop it.
    resetCar(5, 6, 7, 90);
    EXPECT_EQ(car.speed, 900);
    EXPECT_EQ(car.accelerationStep, 50);
    EXPECT_EQ(car.topSpeed, 1000);
    EXPECT_FLOAT_EQ(car.heading, 90);
    EXPECT_FLOAT_EQ(car.wheelHeights[RearRight], 0);
}

struct FrictionCase {
    const char* what;
    int speed;
    bool braking, steering, accelerating;
    int expected;
};

class Friction : public testing::TestWithParam<FrictionCase> {};

TEST_P(Friction, OneDriveStep) {
    resetGameGlobals();
    CarState& car = gameState().car;
    const FrictionCase& c = GetParam();
    car.speed = c.speed;
    car.braking = c.braking;
    car.steering = c.steering;
    car.accelerating = c.accelerating;
    driveStep();
    EXPECT_EQ(car.speed, c.expected) << c.what;
}

// Braking takes 60 per step and rolling 30, both towards zero and never past it. 45 stops at once
// instead of going to 15. An accelerating car at 550 has 50 from the key and loses 30, a net gain
// of 20. Steering does not slow a car below 200 in either direction: 230 ends at 200.
INSTANTIATE_TEST_SUITE_P(Steps, Friction,
                         testing::Values(FrictionCase{"braking from 100", 100, true, false, false, 40},
                                         FrictionCase{"braking from 40 stops", 40, true, false, false, 0},
                                         FrictionCase{"braking backwards", -100, true, false, false, -40},
                                         FrictionCase{"rolling out at 45 stops at once", 45, false, false, false, 0},
                                         FrictionCase{"rolling", 500, false, false, false, 470},
                                         FrictionCase{"accelerating keeps 20 of 50", 550, false, false, true, 520},
                                         FrictionCase{"steering keeps 200", 200, false, true, false, 200},
                                         FrictionCase{"steering above 200", 230, false, true, false, 200},
                                         FrictionCase{"steering backwards", -230, false, true, false, -200}));

TEST(CarRules, SteeringAStandingCarTurnsOnlyTheWheels) {
    GameHarness game;
    game.collision(0) = startFloor().build();
    game.start();
    game.hold('A', 0.1, 0.6);
    game.runUntil(0.7);
    EXPECT_FLOAT_EQ(game.car().heading, 0.0f);
    // The angle goes 3, 6 and so on; 18 has not passed 20, so one more step brings it to 21, where
    // it stays.
    EXPECT_EQ(game.car().steerAngle, 21);  // 3 per input step until it passes 20
    EXPECT_EQ(game.camera().yaw, 0);
}

TEST(CarRules, AHighStepAheadBlocksOnlyTheForwardKey) {
    resetGameGlobals();
    CarState& car = gameState().car;
    // The first two arguments are the ground heights under the front wheels, the last two those
    // under the rear. All wheels stand at 0 after the reset, so the ground ahead is 10.5 higher.
    settleWheels(10.5, 10.5, 0.0, 0.0);
    EXPECT_TRUE(car.blockForward);
    EXPECT_FALSE(car.blockBackward);
    // A blocked key is still recorded as the driving input; only the speed is withheld. Backing
    // away from the step must go on working.
    forwardKey(true);
    EXPECT_EQ(car.speed, 0);
    EXPECT_EQ(car.drivingInput, InputForward);
    backKey(true);
    EXPECT_EQ(car.speed, -50);
    settleWheels(10.0, 10.0, 0.0, 0.0);  // exactly 10 is still climbable
    EXPECT_FALSE(car.blockForward);
}

TEST(CarRules, WheelsSnapUpAndFallAtTheFallStep) {
    resetGameGlobals();
    CarState& car = gameState().car;
    car.wheelHeights = {5, 5, 5, 5};
    // Histories equal to the present height describe a wheel at rest; the fall step is worked out
    // for that state.
    car.frontHistory = {5, 5};
    car.rearHistory = {5, 5};
    settleWheels(0, 0, 8, 8);
    EXPECT_FLOAT_EQ(car.wheelHeights[RearLeft], 8.0f);  // never left below the ground
    // The formula gives about 0.714, above its lower limit of 0.55, so the front wheels sink from
    // 5 to about 4.286 in this step instead of dropping to the ground at 0. The rear wheels, with
    // ground 3 above them, rise the whole way at once.
    const float expectedFall = static_cast<float>(std::max(0.6 - (1.0 - 1.4) * 0.2857, 0.55));
    EXPECT_FLOAT_EQ(car.wheelHeights[FrontRight], 5.0f - expectedFall);
}

// --- Whole scenarios through the real loop ----------------------------------

class Driving : public testing::TestWithParam<double> {};  // frames per second

TEST_P(Driving, HoldingForwardApproachesTopSpeedAndHoversThere) {
    GameHarness game(GetParam());
    game.collision(0) = startFloor().floor(-150.3f, 23.7f, 60.2f, 400.1f, 10.0f).build();
    game.car().heading = 180.0f;  // towards +z, where the floor is long
    game.start();
    game.hold('W', 0.5, 4.0);
    game.runUntil(2.8);  // 20 per input step: about 1.7 s to reach 1000
    // The opposite extremes make the first frame replace both values.
    int low = 10000, high = -10000;
    // The window closes before the key is released at 4.0. Rolling friction after that would pull
    // the lowest speed under the limit.
    while (game.now() < 3.9) {
        game.frame();
        low = std::min(low, game.car().speed);
        high = std::max(high, game.car().speed);
    }
    EXPECT_GE(low, 960);
    EXPECT_LE(high, 1020);
    EXPECT_NEAR(game.car().wheelHeights[RearLeft], 0.0f, 1e-3);  // still on the floor
}

TEST_P(Driving, ABlockAheadBouncesTheCarBackOncePerContact) {
    GameHarness game(GetParam());
    // A box 20 high from z -60 to -40; the floor is cut out under it.
    game.collision(0) = FixtureMesh()
                            .floorAround(-150.3f, 23.7f, -107.6f, 60.2f, 10.0f, -20.3f, 20.1f, -60.2f, -40.1f)
                            .block(-20.3f, 20.1f, -60.2f, -40.1f, 30.0f)
                            .build();
    game.start();
    game.hold('W', 0.2, 10.0);
    int bounces = 0;
    int previous = 0;
    bool sawLatch = false;
    // The key stays down beyond the end of this loop, so the car keeps driving at the wall after a
    // bounce.
    while (game.now() < 4.0) {
        game.frame();
        // A bounce is a change from forwards to backwards between two frames; further frames in
        // reverse are not counted again.
        if (previous > 0 && game.car().speed < 0) ++bounces;
        previous = game.car().speed;
        // Collected over all frames, because the latch need not still be set when the loop ends.
        sawLatch = sawLatch || frameLoop().contactSoundLatch;
    }
    EXPECT_GE(bounces, 1);
    EXPECT_TRUE(sawLatch);
    // The front wheels got no further into the wall than one frame's travel.
    EXPECT_GT(game.car().z - 7.7232f, -40.1f - 1.5f);
    // The top of the box is at height 20 on this scale, so a wheel that had climbed it would be
    // far outside the tolerance.
    EXPECT_NEAR(game.car().wheelHeights[FrontLeft], 0.0f, 0.5f);
}

TEST_P(Driving, DrivingOffAnEdgeDropsSoftly) {
    GameHarness game(GetParam());
    // A plateau at 30 where the car starts, then the floor 20 lower beyond z -40.
    game.collision(0) =
        FixtureMesh().floor(-150.3f, 23.7f, -40.3f, 60.2f, 30.0f).floor(-150.3f, 23.7f, -107.6f, -40.3f, 10.0f).build();
    // Wheel heights count from the floor level of 10, so the plateau at 30 is height 20. Wheels,
    // histories and y have to agree with it before the start, or the car would begin below the
    // ground it stands on.
    game.car().wheelHeights = {20, 20, 20, 20};
    game.car().frontHistory = {20, 20};  // standing, not rising
    game.car().rearHistory = {20, 20};
    game.car().y = 20;
    game.start();
    game.hold('W', 0.2, 1.5);
    float previous = 20;
    float largestDrop = 0;
    while (game.now() < 4.0) {
        game.frame();
        // Keeps the largest loss of height in one frame. A wheel put straight onto the lower floor
        // would show up as a drop of 20.
        largestDrop = std::max(largestDrop, previous - game.car().wheelHeights[FrontLeft]);
        previous = game.car().wheelHeights[FrontLeft];
    }
    EXPECT_NEAR(game.car().wheelHeights[FrontLeft], 0.0f, 1e-3);
    // The limit grows with the length of a frame: 0.61 at 60 frames per second and 1.22 at 30.
    EXPECT_LE(largestDrop, 0.61f * 60.0f / static_cast<float>(GetParam()));  // the fall step, never the 3 of a hole
}

TEST_P(Driving, FallingOffTheWorldPutsTheCarBackWith15Seconds) {
    GameHarness game(GetParam());
    game.collision(0) = FixtureMesh().floor(-150.3f, 23.7f, -30.3f, 60.2f, 10.0f).build();  // ends at z -30
    game.start();
    game.hold('W', 0.2, 3.0);
    // Stops as soon as the penalty appears, or after 20 seconds without one. The position below is
    // only meaningful right after the reset, as the car moves on from there.
    const bool reset = game.runUntil([&] { return game.state().clock.timePenalty > 0; }, 20.0);
    ASSERT_TRUE(reset);
    EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 15.0);
    EXPECT_FLOAT_EQ(game.car().x, 0.0f);
    EXPECT_NEAR(game.car().z, -15.0f, 2.0f);  // the kept speed moves it on in the same frame
}

TEST_P(Driving, SteeringLeftForwardsTurnsTheHeadingDownAndSwingsTheView) {
    GameHarness game(GetParam());
    game.collision(0) = FixtureMesh().floor(-150.3f, 23.7f, -107.6f, 60.2f, 10.0f).build();
    game.start();
    // The car needs speed first: steering while it stands turns only the wheels and leaves the
    // heading alone.
    game.hold('W', 0.2, 0.8);
    game.hold('A', 0.8, 2.2);
    // Read while the steering key is still down, before the view can start to return.
    game.runUntil(2.0);
    const float heading = game.car().heading;
    EXPECT_GT(heading, 300.0f);  // wrapped below 360: turned left
    EXPECT_GE(game.camera().yaw, 1500);
    // The swing may pass 1500 by about one frame's step, which is longer at low frame rates. The
    // bound comes to 1619 at 30 frames per second and to 1585 at 60.
    EXPECT_LT(game.camera().yaw, 1500 + static_cast<int>(50 * 41.3 / GetParam()) + 51);
}

TEST_P(Driving, TheCarClimbsAGentleRampButNotASteepStep) {
    GameHarness game(GetParam());
    // Gentle: 20 up over 70 units of travel. Steep: a 5 unit step.
    game.collision(0) = FixtureMesh()
                            .floor(-150.3f, 23.7f, -30.3f, 60.2f, 10.0f)
                            .ramp(-150.3f, 23.7f, -100.3f, -30.3f, 10.0f, 30.0f)
                            .floor(-150.3f, 23.7f, -107.6f, -100.3f, 30.0f)
                            .build();
    game.start();
    game.hold('W', 0.2, 3.0);
    // The rear wheel is the last to reach the top, which lies at height 20, so passing 19 means
    // the whole car is nearly up.
    const bool climbed = game.runUntil([&] { return game.car().wheelHeights[RearLeft] > 19.0f; }, 6.0);
    EXPECT_TRUE(climbed);

    GameHarness steep(GetParam());
    // The upper floor fills the rectangle cut out of the lower one, which leaves a bare jump from
    // 10 to 15 at z -40.3.
    steep.collision(0) = FixtureMesh()
                             .floorAround(-150.3f, 23.7f, -107.6f, 60.2f, 10.0f, -150.3f, 23.7f, -107.6f, -40.3f)
                             .floor(-150.3f, 23.7f, -107.6f, -40.3f, 15.0f)
                             .build();
    steep.start();
    steep.hold('W', 0.2, 3.0);
    steep.runUntil(3.5);
    // The step is at height 5 on the wheels' scale, so a front wheel below 1 has not mounted it.
    EXPECT_LT(steep.car().wheelHeights[FrontLeft], 1.0f);
    EXPECT_GT(steep.car().z - 7.7232f, -40.3f);
}

TEST_P(Driving, WithFallingModeOffAWheelOverAHoleKeepsItsHeight) {
    GameHarness game(GetParam());
    game.collision(0) =
        FixtureMesh().floorAround(-150.3f, 23.7f, -107.6f, 60.2f, 10.0f, -20.3f, 20.1f, -70.2f, -40.1f).build();
    game.start();
    // The mode is switched before the car sets off, so it is off well before a wheel reaches the
    // hole.
    game.press('F', 0.1);
    game.hold('W', 0.2, 2.5);
    // Starts above the expected 0, so the final check also fails if no frame is ever read.
    float lowest = 1;
    while (game.now() < 3.0) {
        game.frame();
        lowest = std::min(lowest, game.car().wheelHeights[FrontLeft]);
    }
    EXPECT_FALSE(game.car().fallingMode);
    // The hole ends at z -70.2. Without this check a car that stopped short of it would pass the
    // height test too.
    EXPECT_LT(game.car().z, -80.0f);  // crossed the hole
    EXPECT_NEAR(lowest, 0.0f, 1e-3);
}

// Every scenario runs at both rates, so its limits must either hold for any frame length or be
// scaled with GetParam().
INSTANTIATE_TEST_SUITE_P(FrameRates, Driving, testing::Values(30.0, 60.0));
