// The jump through the television: the ramp's boost and its expiry, the
// two-second window, the teleport into the world behind the screen and back
// from the heart, and the 2000 points that come only once.
#include <gtest/gtest.h>

#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

class JumpThroughTheTv : public testing::Test {
protected:
    JumpThroughTheTv() { missionProgress().flags[TvOn] = true; }

    void takeRamp(float heading = 20.0f, int speed = 500) {
        placeOutside(game);
        game.frame();
        placeInTarget(game, ramp, heading, speed);
        game.frame();
    }
    void enter(int target) {
        placeOutside(game);
        game.frame();
        placeInTarget(game, target);
        game.frame();
    }

    void expectCarAt(float x, float z, float heading) {
        EXPECT_FLOAT_EQ(game.car().x, x);
        EXPECT_FLOAT_EQ(game.car().z, z);
        EXPECT_FLOAT_EQ(game.car().heading, heading);
        // Every reset lands at wheel height 0, whatever y it names.
        EXPECT_FLOAT_EQ(game.car().y, 0.0f);
    }

    MissionGame game{41.3};  // one input step (friction) every frame; builds the mission table
    const int ramp = targetIndex("reached jump");
    const int screen = targetIndex("reached tv jump");
    const int heart = targetIndex("reached heart");
};

TEST_F(JumpThroughTheTv, TheRampDoublesTheSpeedForOnePointThreeSeconds) {
    takeRamp();
    const CarState& car = game.car();
    EXPECT_EQ(car.boostLevel, 2);
    EXPECT_TRUE(car.boosted);
    EXPECT_EQ(car.topSpeed, 2000);
    EXPECT_EQ(car.accelerationStep, 100);
    EXPECT_EQ(car.speed, 1000 - 30);
    const double boostedAt = missionState().boostStartTime;
    EXPECT_DOUBLE_EQ(missionState().tvJumpWindowStart, boostedAt);

    placeOutside(game);
    game.runUntil(boostedAt + 1.25);
    EXPECT_EQ(car.boostLevel, 2);
    // Kept at 2001 (by a held pedal, say) until the boost runs out.
    while (missionState().boostStartTime != 0.0 && game.now() < boostedAt + 1.4) {
        game.car().speed = 2001;
        game.frame();
    }
    EXPECT_GT(game.now(), boostedAt + 1.3);
    EXPECT_EQ(car.boostLevel, 0);
    EXPECT_FALSE(car.boosted);
    EXPECT_EQ(car.topSpeed, 1000);
    EXPECT_EQ(car.accelerationStep, 50);
    EXPECT_EQ(car.speed, 1000 - 30) << "2001 / 2, then this frame's friction";
    EXPECT_NE(missionState().tvJumpWindowStart, 0.0) << "the window stays open for 2 s";
    ASSERT_TRUE(game.runUntil([] { return missionState().tvJumpWindowStart == 0.0; }, boostedAt + 2.1));
    EXPECT_GT(game.now(), boostedAt + 2.0);
}

struct RampCase {
    const char* name;
    bool tvOn;
    float heading;
    int speed;
};

void PrintTo(const RampCase& c, std::ostream* out) { *out << c.name; }

class RampGuards : public JumpThroughTheTv, public testing::WithParamInterface<RampCase> {};

TEST_P(RampGuards, NoBoostWithoutTheTvForwardsAndTheRightHeading) {
    missionProgress().flags[TvOn] = GetParam().tvOn;
    takeRamp(GetParam().heading, GetParam().speed);
    EXPECT_EQ(game.car().boostLevel, 0);
    EXPECT_DOUBLE_EQ(missionState().tvJumpWindowStart, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RampGuards,
                         testing::Values(RampCase{"TvOff", false, 20.0f, 500}, RampCase{"Heading0", true, 0.0f, 500},
                                         RampCase{"Heading40", true, 40.0f, 500},
                                         RampCase{"Reversing", true, 20.0f, -500},
                                         RampCase{"Standing", true, 20.0f, 0}));

TEST_F(JumpThroughTheTv, TheScreenOutsideTheWindowDoesNothing) {
    takeRamp();
    placeOutside(game);
    game.runUntil(game.now() + 2.1);
    enter(screen);
    EXPECT_FALSE(jumpArmed());
    EXPECT_GT(game.car().z, -260.0f) << "no teleport";
}

TEST_F(JumpThroughTheTv, ThroughTheScreenToTheHeartAndBackPaysOnce) {
    for (int trip = 0; trip < 2; ++trip) {
        takeRamp();
        enter(screen);
        EXPECT_TRUE(jumpArmed());
        expectCarAt(148.5f, -401.0f, 0.0f);
        EXPECT_EQ(game.car().boostLevel, 0) << "the reset ended the boost";

        enter(heart);
        EXPECT_FALSE(jumpArmed());
        expectCarAt(130.5f, -202.0f, 200.0f);
        EXPECT_TRUE(missionProgress().flags[JumpDone]);
        EXPECT_EQ(hud().score, 2000) << "trip " << trip;
    }
    for (int row = 1; row <= 9; ++row) EXPECT_EQ(hud().rewards[row], 1) << "the jump has no reward row";
}

// The television's switch lies inside the screen's cube: both fire in one
// frame, the switch first (table order), then the open window takes the car in.
TEST_F(JumpThroughTheTv, TwoCubesCanFireInTheSameFrame) {
    missionProgress().flags[TvOn] = false;
    game.frame();
    missionState().tvJumpWindowStart = game.now();
    placeFrontAxle(game, 133.0, -217.0, 0.0f, 42.0f, 300);
    game.frame();
    EXPECT_TRUE(missionProgress().flags[TvOn]);
    EXPECT_EQ(hud().score, 1000);
    EXPECT_TRUE(jumpArmed());
    expectCarAt(148.5f, -401.0f, 0.0f);
}

TEST_F(JumpThroughTheTv, TheHeartUnarmedSendsTheCarIntoTheWorldBehindTheScreen) {
    enter(heart);
    EXPECT_TRUE(jumpArmed());
    expectCarAt(148.5f, -401.0f, 0.0f);
    EXPECT_EQ(hud().score, 0);
}

}  // namespace
