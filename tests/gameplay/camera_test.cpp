// Camera: the per-frame returns, the arrow keys, the pitch limit, the close-up
// glide and the view chain.
#include <gtest/gtest.h>

#include "gameplay/camera.h"
#include "tests/support/fixture_meshes.h"
#include "tests/support/game_harness.h"

namespace {

// Checks the camera in two ways: single update calls on freshly reset global state, and runs of
// the frame loop with scripted keys through GameHarness. freshCamera returns a reference into that
// global state, so whatever a test sets through it is what the update functions work on. The reset
// comes first, so that nothing left by an earlier test leaks in.
CameraState& freshCamera() {
    resetGameGlobals();
    return gameState().camera;
}

}  // namespace

// Yaw counts hundredths of a degree, and frameFactor divides the step: a yaw of 1000 moves by 40
// at factor 1 and by 4 at factor 10.
struct ReturnCase {
    float frameFactor;
    int yaw, zoom;
    int expectedYaw, expectedZoom;
};

class CameraReturn : public testing::TestWithParam<ReturnCase> {};

TEST_P(CameraReturn, OneFrameWithoutInput) {
    CameraState& cam = freshCamera();
    cam.yaw = GetParam().yaw;
    cam.zoom = GetParam().zoom;
    updateChaseCamera(GetParam().frameFactor);
    EXPECT_EQ(cam.yaw, GetParam().expectedYaw);
    EXPECT_EQ(cam.zoom, GetParam().expectedZoom);
}

// The slow yaw step ends just short of 2000: -1999 moves by 40, but -2000 already moves by 300. A
// zoom of 11 goes to 3, while 10 goes straight to 0 and not to 2.
INSTANTIATE_TEST_SUITE_P(Frames, CameraReturn,
                         testing::Values(ReturnCase{1, 1000, 100, 960, 92},     // within 20 degrees: 0.4 per frame
                                         ReturnCase{1, 2500, -100, 2200, -92},  // beyond: 3 per frame
                                         ReturnCase{1, -1999, 10, -1959, 0}, ReturnCase{1, -2000, 0, -1700, 0},
                                         ReturnCase{1, 40, 11, 0, 3},          // a small rest snaps to 0
                                         ReturnCase{1, 36020, 0, 0, 0},        // a whole turn and 0.2 degrees
                                         ReturnCase{10, 1000, 100, 996, 100},  // i(-8/10) is 0: the zoom stays
                                         ReturnCase{10, 3000, 0, 2970, 0}));

TEST(Camera, NoYawReturnWhileHeldOrSteeringAtSpeed) {
    CameraState& cam = freshCamera();
    cam.yaw = 1000;
    cam.yawHeld = true;
    updateChaseCamera(1);
    EXPECT_EQ(cam.yaw, 1000);
    cam.yawHeld = false;
    // With the hold released, steering and speed together now keep the view from returning.
    // Setting the speed to 0 below takes away one of the two.
    gameState().car.steering = true;
    gameState().car.speed = 300;
    updateChaseCamera(1);
    EXPECT_EQ(cam.yaw, 1000);
    gameState().car.speed = 0;  // steering a standing car lets the view return
    updateChaseCamera(1);
    EXPECT_EQ(cam.yaw, 960);
}

TEST(Camera, TheArrowTurnStaysUntilADrivingKeyActs) {
    GameHarness game(41.3);
    game.collision(0) = FixtureMesh().floor(-150.3f, 23.7f, -107.6f, 60.2f, 10.0f).build();
    game.start();
    game.hold(platform::KeyLeft, 0.5, 0.7);
    // The key is up from 0.7 on, so this is the yaw at rest. The equal value at 1.5 shows that
    // time alone does not bring the view back.
    game.runUntil(1.0);
    const int turned = game.camera().yaw;
    EXPECT_GT(turned, 2000);
    game.runUntil(1.5);
    EXPECT_EQ(game.camera().yaw, turned);  // still held: nothing cleared yawHeld
    game.hold('S', 1.5, 1.6);
    game.runUntil(3.0);
    EXPECT_LT(game.camera().yaw, turned);
}

TEST(Camera, HoldingUpStopsTheTiltAtTheFirstValueNotBelow90) {
    GameHarness game;
    game.start();
    game.hold(platform::KeyUp, 0.1, 5.0);
    game.runUntil(4.0);
    // The tilt grows by 0.7 per step from 15. After 107 steps it is 89.9, still below 90, so one
    // more step is taken and it rests at 90.6. The key is still down when the value is read.
    EXPECT_NEAR(game.camera().pitch, 15.0f + 108 * 0.7f, 0.01f);
    EXPECT_GE(game.camera().pitch, 90.0f);
}

TEST(Camera, CloseUpValuesGlideHalfAUnitPerFrame) {
    CameraState& cam = freshCamera();
    // The first two values are more than half a unit from their targets and move by exactly 0.5.
    // The third is only 0.3 away, and a full step would carry it past its target.
    cam.closeUpTarget = {10, -10, 0.3f, 0, 0, 0, 0};
    updateCloseUpCamera();
    EXPECT_FLOAT_EQ(cam.closeUpCurrent[CloseUpX], 0.5f);
    EXPECT_FLOAT_EQ(cam.closeUpCurrent[CloseUpY], -0.5f);
    EXPECT_FLOAT_EQ(cam.closeUpCurrent[CloseUpZ], 0.0f);  // within half a unit: left alone
}

TEST(Camera, TheChaseRigAtItsStartValues) {
    CameraState& cam = freshCamera();
    const ViewChain rig = cameraRig(cam);
    ASSERT_EQ(rig.count, 4);
    EXPECT_EQ(rig.steps[0].kind, ViewStep::Translate);
    EXPECT_FLOAT_EQ(rig.steps[0].x, -2.4354f);
    EXPECT_FLOAT_EQ(rig.steps[0].y, -3.5f);
    EXPECT_FLOAT_EQ(rig.steps[0].z, -28.0f);
    EXPECT_EQ(rig.steps[1].kind, ViewStep::RotateX);
    // A rotation step carries its angle in x; here it is the starting pitch.
    EXPECT_FLOAT_EQ(rig.steps[1].x, 15.0f);
    EXPECT_EQ(rig.steps[3].kind, ViewStep::Translate);
    EXPECT_FLOAT_EQ(rig.steps[3].z, 15.0f);
    const ViewChain model = carModelChain(cam, 3.0f);
    ASSERT_EQ(model.count, 6);
    EXPECT_EQ(model.steps[4].kind, ViewStep::Scale);
    // The second argument of carModelChain comes out unchanged as the x of the last step.
    EXPECT_FLOAT_EQ(model.steps[5].x, 3.0f);
}

TEST(Camera, TheCloseUpRigUsesTheCurrentValues) {
    CameraState& cam = freshCamera();
    cam.closeUp = true;
    // Seven different values, so a step that reads the wrong entry shows up. The closeUp flag is
    // what selects this six-step chain in place of the four-step chase rig.
    cam.closeUpCurrent = {1, 2, 3, 4, 5, 6, 7};
    const ViewChain rig = cameraRig(cam);
    ASSERT_EQ(rig.count, 6);
    EXPECT_FLOAT_EQ(rig.steps[0].x, 6);  // pitch about x first
    EXPECT_FLOAT_EQ(rig.steps[1].x, 7);
    EXPECT_FLOAT_EQ(rig.steps[3].x, 1);
    EXPECT_FLOAT_EQ(rig.steps[3].z, 3);
    EXPECT_FLOAT_EQ(rig.steps[5].x, 5);
}
