// Keyboard and mouse: the key callback's table with its console lines, the
// mouse normalisation and the menu-row clicks, and the debug lift.
#include <gtest/gtest.h>

#include "assets/scene_object.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "shell/controls.h"
#include "tests/support/fixture_meshes.h"
#include "tests/support/game_harness.h"

namespace {

// Calls the key callback directly, so no frame has to run between presses, and returns all that
// the presses printed as one string. GoogleTest allows one stdout capture at a time, so calls must
// not be nested.
std::string pressCapturing(int key, int times = 1) {
    testing::internal::CaptureStdout();
    for (int i = 0; i < times; ++i) keyCallback(key, platform::Press);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

struct KeyLineCase {
    int key;
    int presses;
    const char* output;
};

class KeyLines : public testing::TestWithParam<KeyLineCase> {};

// The start-up runs before the capture, so its own output stays out of the comparison. The whole
// text must match, so an extra line fails as well as a missing one.
TEST_P(KeyLines, EachPressPrintsItsLine) {
    GameHarness game;
    game.start();
    EXPECT_EQ(pressCapturing(GetParam().key, GetParam().presses), GetParam().output);
}

// Every case gets a fresh game, so the first line of a pair also shows the starting state: F
// prints "disabled" first because falling mode begins switched on. One step up to 0.65 and one
// down to 0.55 put the starting brightness at 0.6 and the step at 0.05. F6 prints the same refusal
// twice, as a refused press switches nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyLines,
    testing::Values(KeyLineCase{'F', 2, "Falling mode disabled.\nFalling mode enabled.\n"},
                    KeyLineCase{'M', 2, "debug mode on\ndebug mode off\n"},
                    KeyLineCase{platform::keyF(6), 2,
                                "Current executable does not support Vertex Buffer Objects.\n"
                                "Current executable does not support Vertex Buffer Objects.\n"},
                    KeyLineCase{platform::keyF(7), 2,
                                "DEBUG: Displaylists activated. (Causes problems with animated mission objects.)\n"
                                "Displaylists deactivated.\n"},
                    KeyLineCase{platform::keyF(8), 2, "Frustum Culling activated.\nFrustum Culling deactivated.\n"},
                    KeyLineCase{platform::keyF(11), 1, "Brightness: 0.65\n"},
                    KeyLineCase{platform::keyF(10), 1, "Brightness: 0.55\n"}, KeyLineCase{'X', 1, ""},
                    KeyLineCase{platform::KeyEsc, 1, ""}));

TEST(Keys, TheFilterKeysReloadTheTexturesAndSayTheNewMode) {
    GameHarness game;
    game.start();
    // The texture loading prints between the mode lines, so the lines are searched for and their
    // order compared instead of the whole text.
    std::string out = pressCapturing(platform::keyF(5), 3);
    EXPECT_NE(out.find("Mipmapping linear.\n"), std::string::npos);
    // An absent line gives npos, the largest value, so a missing left-hand line fails this
    // comparison too.
    EXPECT_LT(out.find("Mipmapping linear.\n"), out.find("Mipmapping off.\n"));
    EXPECT_LT(out.find("Mipmapping off.\n"), out.find("Mipmapping nearest neighbor.\n"));
    EXPECT_NE(out.find("loading texture0: "), std::string::npos);  // the table is loaded again
    out = pressCapturing(platform::keyF(4), 2);
    EXPECT_LT(out.find("Nearest Neighbor on.\n"), out.find("Bilinear on.\n"));
}

TEST(Keys, VertexBufferObjectsToggleOnlyInTheFullBuild) {
    GameHarness game;
    game.state().window.bufferObjectsSupported = true;
    game.start();
    // Cleared by hand after the start-up, so that finding it set below can only come from the key
    // press: changing the way meshes are drawn starts the frame-rate calibration again.
    game.state().timing.calibrating = false;
    EXPECT_EQ(pressCapturing(platform::keyF(6)), "Vertex Buffer Objects activated.\n");
    EXPECT_TRUE(game.state().render.useBufferObjects);
    EXPECT_TRUE(game.state().timing.calibrating);
    EXPECT_EQ(pressCapturing(platform::keyF(6)), "Vertex Arrays activated.\n");
}

TEST(Keys, BrightnessStopsAtZeroAndOne) {
    GameHarness game;
    game.start();
    // Twelve steps of 0.05 lead from 0.6 to 0; the two presses beyond them must leave it there.
    std::string out = pressCapturing(platform::keyF(10), 14);
    // The line break is part of the search, otherwise "Brightness: 0.05" would match as well.
    EXPECT_NE(out.rfind("Brightness: 0\n"), std::string::npos) << out;
    EXPECT_FLOAT_EQ(game.state().render.brightness, 0.0f);
    // Twenty steps lead from 0 to 1, and two more test the upper stop.
    out = pressCapturing(platform::keyF(11), 22);
    // "Brightness: 1" and its line break are 14 characters, so this checks that the output ends
    // with that line.
    EXPECT_TRUE(out.size() >= 14 && out.substr(out.size() - 14) == "Brightness: 1\n") << out;
    EXPECT_FLOAT_EQ(game.state().render.brightness, 1.0f);
}

TEST(Keys, OCyclesThroughTheEndScreens) {
    GameHarness game;
    game.start();
    // Five states, with 0 for no end screen; the sixth press shows that the cycle starts over
    // after 0.
    const int expected[] = {1, 2, 3, 4, 0, 1};
    for (int screen : expected) {
        keyCallback('O', platform::Press);
        EXPECT_EQ(hud().endScreen, screen);
    }
}

TEST(Keys, TogglesWithoutALine) {
    GameHarness game;
    game.start();
    // A reference to the live settings, so each check sees the effect of the press just before it.
    const RenderSettings& r = game.state().render;
    EXPECT_EQ(pressCapturing('T'), "");
    EXPECT_EQ(r.bodyTexture, 0);
    keyCallback('T', platform::Press);
    EXPECT_EQ(r.bodyTexture, 7);
    keyCallback('V', platform::Press);
    EXPECT_TRUE(r.showShadowVolumes);
    keyCallback(platform::keyF(9), platform::Press);
    EXPECT_FALSE(r.transparency);
    keyCallback(platform::keyF(2), platform::Press);
    EXPECT_TRUE(r.showFps);
    keyCallback(platform::keyF(3), platform::Press);
    EXPECT_TRUE(r.wireframe);
    keyCallback('L', platform::Press);
    EXPECT_TRUE(game.state().paw.visible);
    keyCallback('F', platform::Release);  // let-go events do nothing
    // Falling mode is on from the start, so a release handled like a press would have switched it
    // off.
    EXPECT_TRUE(game.car().fallingMode);
}

// The start-up leaves the mission menu open. Opening either screen closes the other, while a
// second Tab closes the menu without bringing the help back.
TEST(Keys, HelpAndMenuExcludeEachOther) {
    GameHarness game;
    game.start();
    EXPECT_TRUE(hud().missionMenu);
    keyCallback(platform::keyF(1), platform::Press);
    EXPECT_TRUE(hud().helpScreen);
    EXPECT_FALSE(hud().missionMenu);
    keyCallback(platform::KeyTab, platform::Press);
    EXPECT_TRUE(hud().missionMenu);
    EXPECT_FALSE(hud().helpScreen);
    keyCallback(platform::KeyTab, platform::Press);
    EXPECT_FALSE(hud().missionMenu);
    hud().fixtureOverlay = FixtureOverlay::Radio;  // a close-up keeps the menu shut
    // The menu is shut at this point, so a plain toggle would open it; the overlay has to block
    // that.
    toggleMissionMenu();
    EXPECT_FALSE(hud().missionMenu);
}

// Position and heading go back to the start at (0, -15), but the speed is untouched, so the car
// drives on from there.
TEST(Keys, ZPutsTheCarBackAndKeepsItsSpeed) {
    GameHarness game;
    game.start();
    game.car().x = 40;
    game.car().heading = 100;
    game.car().speed = 300;
    keyCallback('Z', platform::Press);
    EXPECT_FLOAT_EQ(game.car().x, 0);
    EXPECT_FLOAT_EQ(game.car().z, -15);
    EXPECT_FLOAT_EQ(game.car().heading, 0);
    EXPECT_EQ(game.car().speed, 300);
}

TEST(Keys, F8SwitchesFrustumCullingOnAndOff) {
    GameHarness game;
    game.start();
    // Stops here if culling is already on, as the two presses are read as on and then off.
    ASSERT_FALSE(gameState().render.frustumCulling);
    keyCallback(platform::keyF(8), platform::Press);
    EXPECT_TRUE(gameState().render.frustumCulling);
    keyCallback(platform::keyF(8), platform::Press);
    EXPECT_FALSE(gameState().render.frustumCulling);
}

TEST(DebugLift, QAndYMoveTheCarOnlyInDebugMode) {
    GameHarness game(50.0);
    game.start();
    game.car().fallingMode = false;  // no floor here: keep the heights where the keys put them
    // Holds and presses are only scheduled; they take effect while runUntil moves the virtual
    // clock past their times. This first Q comes before debug mode is on and must change nothing.
    game.hold('Q', 0.5, 0.6);
    game.runUntil(0.8);
    EXPECT_FLOAT_EQ(game.car().wheelHeights[RearLeft], 0.0f);
    game.press('M', 0.8);
    game.hold('Q', 1.0, 1.2);
    game.runUntil(1.4);
    const float raised = game.car().wheelHeights[RearLeft];
    EXPECT_GT(raised, 3.0f);
    // The car's own height follows its rear wheels, so the lift has to move both together.
    EXPECT_FLOAT_EQ(game.car().y, raised);
    game.hold('Y', 1.5, 1.6);
    game.runUntil(1.8);
    EXPECT_LT(game.car().wheelHeights[RearLeft], raised);
}

// --- Mouse --------------------------------------------------------------------

TEST(Mouse, PositionsAreNormalisedByTheScreenSize) {
    GameHarness game;
    game.start();
    // The v axis points up while pixel rows count down: 1 - 192/768 = 0.75, and row 0 gives 1.
    mousePosCallback(512, 192);
    EXPECT_DOUBLE_EQ(mouseState().u, 0.5);
    EXPECT_DOUBLE_EQ(mouseState().v, 0.75);
    // The size is read anew on each mouse move, so a changed window counts from the next event on.
    hud().screenWidth = 1920;
    hud().screenHeight = 1080;
    mousePosCallback(960, 0);
    EXPECT_DOUBLE_EQ(mouseState().u, 0.5);
    EXPECT_DOUBLE_EQ(mouseState().v, 1.0);
}

class MenuClick : public testing::Test {
protected:
    // The start-up comes first because the level's objects and pointer table are then replaced by
    // two objects and one entry. The -1 marks entries without an object, and the lamp pointer
    // starts hidden so that a click can be seen to reveal it.
    void SetUp() override {
        game.start();
        SceneObject lampPointer("obj_textures/pointer_CompleteMap.tga", 1, 0, {0, 0, 0}, false);
        lampPointer.setPointer("lamp");
        lampPointer.visible = false;
        SceneObject other("obj_textures/table_2_CompleteMap.tga", 1, 0, {0, 0, 0}, false);
        // The order matters: the lamp pointer must be object 1, the index stored in the pointer
        // table below.
        gameObjects() = {other, lampPointer};
        hud().pointerIndex.fill(-1);
        hud().pointerIndex[0] = 1;  // "lamp"
    }
    // Turns u and v back into pixels of a 1024x768 window, the inverse of the mouse callback.
    // Cutting to whole pixels moves v up by less than 1/768: 0.87 becomes row 99 and comes back as
    // about 0.871, still inside its row.
    void clickAt(double u, double v) {
        mousePosCallback(static_cast<int>(u * 1024), static_cast<int>((1.0 - v) * 768));
        mouseButtonCallback(platform::MouseButtonLeft, platform::Press);
    }
    GameHarness game;
};

TEST_F(MenuClick, ARowRevealsItsPointersForTenPoints) {
    hud().score = 100;
    clickAt(0.5, 0.87);
    EXPECT_TRUE(gameObjects()[1].visible);
    EXPECT_EQ(hud().score, 90);
    EXPECT_TRUE(hud().scoreChanged);
    EXPECT_GT(hud().lastRevealTime, 0.0);
}

// With 5 points against a price of 10 the reveal is free: the score neither drops below zero nor
// is marked as changed.
TEST_F(MenuClick, WithoutTheMoneyThePointerStillShows) {
    hud().score = 5;
    clickAt(0.5, 0.87);
    EXPECT_TRUE(gameObjects()[1].visible);
    EXPECT_EQ(hud().score, 5);
    EXPECT_FALSE(hud().scoreChanged);
}

TEST_F(MenuClick, BandEdgesAndOtherButtonsSelectNothing) {
    hud().score = 100;
    // Sets u to 0.5. The exact v is then written straight into the state, because 0.85 would need
    // pixel row 115.2.
    mousePosCallback(512, 0);
    mouseState().v = 0.85;  // exactly on the bound between rows 1 and 2
    mouseButtonCallback(platform::MouseButtonLeft, platform::Press);
    // The height is that of row 1, but the pointer is now too far left to be on the menu.
    mouseState().u = 0.1;
    mouseState().v = 0.87;
    mouseButtonCallback(platform::MouseButtonLeft, platform::Press);
    // Back on row 1, where a left press would reveal the lamp, so the next two calls fail to
    // select only because of the button and the release.
    mouseState().u = 0.5;
    mouseButtonCallback(1, platform::Press);
    mouseButtonCallback(platform::MouseButtonLeft, platform::Release);
    EXPECT_FALSE(gameObjects()[1].visible);
    EXPECT_EQ(hud().score, 100);
}

TEST_F(MenuClick, APointerTheLevelLacksLeavesObjectZeroAlone) {
    hud().score = 100;
    // Hidden first, so that a -1 entry wrongly taken as object 0 would show. The 10 points are
    // charged all the same, since the price belongs to the row and not to what it finds.
    gameObjects()[0].visible = false;
    clickAt(0.5, 0.82);  // row 2: the phone's pointers, none in this level
    EXPECT_FALSE(gameObjects()[0].visible);
    EXPECT_EQ(hud().score, 90);
}
