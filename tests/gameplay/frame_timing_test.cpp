// Frame timing and game clock: calibration, the frame cap, the input gate and
// the bands of the game clock, on the headless backend's virtual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/frame_timing.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "tests/support/game_harness.h"

// Exercises the frame timing step and the game clock step against a clock that moves only as the
// tests dictate. Some tests drive whole frames through GameHarness; others write the global game
// state by hand, call one step and read the result back from the same globals. Because that state
// and the selected backend outlive a test, the direct tests reset what they depend on first, and
// those that swap in a local backend put the GLFW one back at the end.
TEST(Calibration, TakesTheFifthLargestSample) {
    EXPECT_DOUBLE_EQ(calibratedFrameRate({60, 61, 59, 62, 58, 60, 63, 57, 60, 60}), 60.0);
    // Counting down from the top gives 10, 9, 8, 7, 6. The fifth smallest would be 5 and the mean
    // 5.5, so this row tells the three apart.
    EXPECT_DOUBLE_EQ(calibratedFrameRate({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 6.0);
    EXPECT_DOUBLE_EQ(calibratedFrameRate({30, 30, 30, 30, 30, 30, 30, 30, 30, 30}), 30.0);
}

TEST(Calibration, MeasuresAfterTwentyFramesAndPrintsTheRate) {
    GameHarness game(50.0);
    game.start();
    testing::internal::CaptureStdout();
    // Twenty frames only fill the measurement. The rate and factor are set by the 21st, and until
    // then the factor stays at a neutral 1.
    for (int i = 0; i < 20; ++i) game.frame();
    EXPECT_TRUE(game.state().timing.calibrating);
    EXPECT_DOUBLE_EQ(game.state().timing.frameFactor, 1.0);
    game.frame();
    const std::string out = testing::internal::GetCapturedStdout();
    const FrameTiming& t = game.state().timing;
    EXPECT_FALSE(t.calibrating);
    EXPECT_NEAR(t.targetFrameRate, 50.0, 0.1);
    EXPECT_DOUBLE_EQ(t.frameFactor, t.targetFrameRate / 41.3);
    EXPECT_NE(out.find("FPS: 49.9"), std::string::npos) << out;
}

TEST(Calibration, ADrawingPathToggleMeasuresAgain) {
    GameHarness game(40.0);
    game.start();
    game.runUntil(1.0);
    ASSERT_FALSE(game.state().timing.calibrating);
    game.press(platform::keyF(8), 1.01);
    // The new rate differs from the old 40, so reading 80 later proves a fresh measurement. By
    // 1.05 only about three frames have passed since the key, too few to finish; by 1.5 there have
    // been nearly forty.
    game.backend.setFrameRate(80.0);
    game.runUntil(1.05);
    EXPECT_TRUE(game.state().timing.calibrating);
    game.runUntil(1.5);
    EXPECT_FALSE(game.state().timing.calibrating);
    EXPECT_NEAR(game.state().timing.targetFrameRate, 80.0, 0.5);
}

struct CapCase {
    double frameRate;
    bool stretched;
};

class FrameCap : public testing::TestWithParam<CapCase> {};

// With a measured rate of 60, frames up to 15 per second faster are left alone.
TEST_P(FrameCap, StretchesOnlyFramesWellAboveTheMeasuredRate) {
    platform::HeadlessBackend clock(60.0);
    platform::useBackend(clock);
    resetGameGlobals();
    clock.init();
    clock.advance(10.0);
    FrameTiming& t = gameState().timing;
    // With calibration off and a target set by hand, the step goes straight to the cap.
    t.calibrating = false;
    t.targetFrameRate = 60.0;
    // Backdating the start makes the frame look as long as the case's rate implies, 12.5 ms for 80
    // per second.
    t.frameStart = clock.now() - 1.0 / GetParam().frameRate;
    frameTimingStep();
    const double frameLength = clock.now() - t.frameStart;
    if (GetParam().stretched) {
        EXPECT_GE(frameLength, 1.0 / 60.0);
        // The wait may overshoot the 16.67 ms target, but by less than 10 microseconds.
        EXPECT_LT(frameLength, 1.0 / 60.0 + 1e-5);
    } else {
        EXPECT_LT(frameLength, 1.0 / GetParam().frameRate + 1e-5);
    }
    // The backend is a global choice, so it is switched back before the local clock goes out of
    // scope.
    platform::useBackend(platform::glfwBackend());
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameCap,
                         testing::Values(CapCase{50.0, false}, CapCase{70.0, false}, CapCase{74.9, false},
                                         CapCase{80.0, true}, CapCase{200.0, true}));

TEST(FrameRate, TwoReadingsInOneTickNeverDivideByZero) {
    platform::HeadlessBackend clock(60.0);
    platform::useBackend(clock);
    clock.init();
    const double rate = frameRateSince(clock.now() + 5e-6);  // the clock has not reached it yet
    EXPECT_TRUE(std::isfinite(rate));
    // A plain division by -5 microseconds would give -200000, which is finite, so the sign needs
    // its own check.
    EXPECT_GT(rate, 0.0);
    platform::useBackend(platform::glfwBackend());
}

TEST(FrameRate, TheDisplayValueIsRefreshedEveryEleventhFrame) {
    GameHarness game(50.0);
    game.state().render.showFps = true;
    game.start();
    for (int i = 0; i < 10; ++i) game.frame();
    EXPECT_FALSE(hud().fpsVisible);
    game.frame();
    EXPECT_TRUE(hud().fpsVisible);
    EXPECT_EQ(hud().fpsValue, 49);
}

struct ClockCase {
    int score;
    // Seconds added to the frame time; a negative value takes time away.
    double penalty;
    double time;  // frame time
    bool allRewards;
    double gameTime;  // expected
    int stage;
    int endScreen;
};

class GameClockBands : public testing::TestWithParam<ClockCase> {};

TEST_P(GameClockBands, GameTimeStageAndEndScreen) {
    resetGameGlobals();
    const ClockCase& c = GetParam();
    hud().score = c.score;
    hud().allRewardsEarned = c.allRewards;
    gameState().clock.timePenalty = c.penalty;
    gameState().clock.frameTime = c.time;
    // Game time is frame time plus penalty, less the seconds bought by the score: 220 + 20 - 0
    // gives 240, which opens stage 2.
    gameClockStep();
    EXPECT_DOUBLE_EQ(gameState().clock.gameTime, c.gameTime);
    EXPECT_EQ(gameState().clock.stage, c.stage);
    EXPECT_EQ(hud().endScreen, c.endScreen);
}

// Rows sit on both sides of a limit where it matters: 119.9 and 120 for the stage, 399.9 and 400
// for the win screen, 600 and 600.5 for the time-out.
INSTANTIATE_TEST_SUITE_P(Bands, GameClockBands,
                         testing::Values(ClockCase{9999, 0, 700, false, 100, 0, 0},  // 9999 points buy 600 s
                                         ClockCase{16, 0, 50, false, 50, 0, 0},      // 0.96 s truncates to 0
                                         ClockCase{0, 0, 119.9, false, 119.9, 0, 0},
                                         ClockCase{0, 0, 120, false, 120, 1, 0},  // a band's lower bound is inside it
                                         ClockCase{0, 20, 220, false, 240, 2, 0},
                                         ClockCase{0, 0, 360, false, 360, 3, 0}, ClockCase{0, 0, 480, false, 480, 4, 0},
                                         ClockCase{0, 0, 600, false, 600, 4, 0},  // exactly 600 is not yet the time-out
                                         ClockCase{0, 0, 600.5, false, 600.5, 5, 4},
                                         ClockCase{0, -30, 10, false, 0, 0, 0},  // never below 0
                                         ClockCase{0, 0, 150, true, 150, 1, 1},
                                         ClockCase{0, 0, 399.9, true, 399.9, 3, 2},
                                         ClockCase{0, 0, 400, true, 400, 3, 3},
                                         ClockCase{0, 0, 601, true, 601, 5, 4}));  // the time-out overrides a win

TEST(GameClock, HeartMonitorSpeedsUpWithGameTime) {
    resetGameGlobals();
    gameState().timing.frameFactor = 2.0;
    gameState().clock.frameTime = 100.0;
    gameClockStep();
    // 100 s gives 0.006, halved by the frame factor to 0.003, plus the base 0.01 makes 0.013. The
    // base is not divided.
    EXPECT_DOUBLE_EQ(gameState().clock.monitorSpeed, 100.0 * 0.00006 / 2.0 + 0.01);
}
