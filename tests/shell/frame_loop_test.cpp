// The frame loop's own rules: the input gate, the exit test, the fall-out
// reset, the pointer spin and the start-up console lines.
#include <gtest/gtest.h>

#include "assets/scene_object.h"
#include "gameplay/game_state.h"
#include "shell/game_loop.h"
#include "tests/support/game_harness.h"

// Steps the real loop frame by frame and checks what each frame leaves in the game state. The
// harness clock moves one frame length per buffer swap, so times and step counts can be worked out
// in advance. Tests place the car or the objects after start(), then run frames and read the
// result. The start-up tests instead begin capturing before start(), because its console lines are
// what they examine.
TEST(FrameLoop, StartUpReportsTheMissingDataAndReachesTheLoop) {
    GameHarness game;
    testing::internal::CaptureStdout();
    game.start();
    const std::string out = testing::internal::GetCapturedStdout();
    const size_t video = out.find("init video...\nCouldn't load video.\n");
    const size_t level = out.find("Can not open level file");
    const size_t loop = out.find("starting game loop...\n");
    // A text that is not found gives npos, which would make the order checks below meaningless, so
    // the test stops here in that case.
    ASSERT_NE(video, std::string::npos) << out;
    ASSERT_NE(level, std::string::npos) << out;
    ASSERT_NE(loop, std::string::npos) << out;
    EXPECT_LT(video, level);
    EXPECT_LT(level, loop);
    // Buffer objects are unsupported by default, so start-up must skip their set-up.
    EXPECT_EQ(out.find("initializing vbo..."), std::string::npos);
}

TEST(FrameLoop, TheFullBuildSetsUpBufferObjectsAtStart) {
    GameHarness game;
    game.state().window.bufferObjectsSupported = true;
    testing::internal::CaptureStdout();
    game.start();
    const std::string out = testing::internal::GetCapturedStdout();
    // Searched as one string, so nothing else may be printed between these three lines.
    EXPECT_NE(out.find("initializing vbo...\nvbo initialized\nstarting game loop...\n"), std::string::npos) << out;
}

// Counts input steps by watching the time stamp each one leaves behind.
int inputStepsIn(GameHarness& game, int frames) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) {
        const double before = game.state().timing.inputStepTime;
        game.frame();
        if (game.state().timing.inputStepTime != before) ++steps;
    }
    return steps;
}

TEST(FrameLoop, AtMostOneInputStepPerFrameEvenWhenFramesAreSlow) {
    GameHarness game(10.0);  // 0.1 s frames: five gate intervals each
    game.start();
    game.frame();  // the first frame comes less than 0.02 s after the start
    // Each 0.1 s frame is longer than the 0.02 s gate, so every one of the 20 frames must move the
    // stamp.
    EXPECT_EQ(inputStepsIn(game, 20), 20);
}

TEST(FrameLoop, FastFramesTakeAnInputStepOnlyEvery20Milliseconds) {
    GameHarness game(200.0);
    game.start();
    // Four frames of 5 ms fill one gate interval, which allows at most 50 steps in 200 frames.
    // Rounding in the clock can delay a step to the fifth frame, and the lower bound of 45 leaves
    // room for that.
    const int steps = inputStepsIn(game, 200);  // one second of frames
    EXPECT_GE(steps, 45);
    EXPECT_LE(steps, 50);
}

TEST(FrameLoop, EscapeEndsTheLoopAfterTheCurrentFrame) {
    GameHarness game;
    game.start();
    // Held far beyond the expected end, so the key is still down whenever a frame looks at it.
    game.hold(platform::KeyEsc, 0.5, 10.0);
    bool running = true;
    int counterBefore = 0;
    while (running) {
        // Read before every frame, so after the loop it holds the value from just before the last
        // one.
        counterBefore = game.state().timing.displayCounter;
        running = game.frame();
    }
    // The tolerance is a little more than one frame at 60 per second, about 0.017 s.
    EXPECT_NEAR(game.now(), 0.5, 0.02);
    // The frame that saw Escape still ran its timing step.
    EXPECT_NE(game.state().timing.displayCounter, counterBefore);
}

TEST(FrameLoop, AClosedWindowEndsTheLoop) {
    GameHarness game;
    game.start();
    // Shows that the loop would go on by itself, so the false below comes from the closed window.
    EXPECT_TRUE(game.frame());
    game.backend.closeWindow();
    EXPECT_FALSE(game.frame());
}

struct FallCase {
    float y;
    bool reset;
};

class FallOut : public testing::TestWithParam<FallCase> {};

TEST_P(FallOut, BelowMinusSixtyPutsTheCarBackWithAPenalty) {
    GameHarness game;
    game.start();
    game.car().x = 50.0f;
    game.car().z = -80.0f;
    game.car().heading = 90.0f;
    game.car().y = GetParam().y;
    // A single frame has to notice the height and do the whole reset.
    game.frame();
    if (GetParam().reset) {
        EXPECT_FLOAT_EQ(game.car().x, 0.0f);
        EXPECT_FLOAT_EQ(game.car().z, -15.0f);
        EXPECT_FLOAT_EQ(game.car().heading, 0.0f);
        EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 15.0);
    } else {
        EXPECT_FLOAT_EQ(game.car().x, 50.0f);
        EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 0.0);
    }
}

// The limit itself does not count as fallen: -60 stays and only a lower height resets.
INSTANTIATE_TEST_SUITE_P(Heights, FallOut, testing::Values(FallCase{-60.5f, true}, FallCase{-60.0f, false}));

TEST(FrameLoop, HeadingIsWrappedOncePerFrame) {
    GameHarness game;
    game.start();
    // The wrap adds or subtracts 360 once, so -10 becomes 350 at once but 725 needs two frames,
    // 365 and then 5. Code that reads the heading can therefore meet values above 360.
    game.car().heading = -10.0f;
    game.frame();
    EXPECT_FLOAT_EQ(game.car().heading, 350.0f);
    game.car().heading = 725.0f;
    game.frame();
    EXPECT_FLOAT_EQ(game.car().heading, 365.0f);  // one correction per frame
    game.frame();
    EXPECT_FLOAT_EQ(game.car().heading, 5.0f);
}

TEST(FrameLoop, PointersSpinSevenDegreesPerFrame) {
    GameHarness game;
    game.start();
    SceneObject upright("obj_textures/pointer_CompleteMap.tga", 1, 0, {0, 0, 0}, false);
    upright.setPointer("lamp");
    SceneObject flat("obj_textures/pointer_hor_CompleteMap.tga", 1, 0, {0, 0, 0}, false);
    flat.setPointer("cup");
    // Replaces the object list after start-up, so the indices below are known.
    gameObjects() = {upright, flat};
    game.frame();
    game.frame();
    // Two frames of 7 degrees make 14. The upright pointer turns about y and the flat one about z.
    EXPECT_DOUBLE_EQ(gameObjects()[0].rotationY, 14.0);
    EXPECT_DOUBLE_EQ(gameObjects()[0].rotationZ, 0.0);
    EXPECT_DOUBLE_EQ(gameObjects()[1].rotationZ, 14.0);
}
