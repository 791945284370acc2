// The game played with a gamepad: the same drive as with the keys, to the
// same car, and the pad's menu, help and car-back buttons acting once per
// press, on the real frame loop.
#include <gtest/gtest.h>

#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "platform/gamepad.h"
#include "tests/support/fixture_meshes.h"
#include "tests/support/game_harness.h"

using namespace platform;

namespace {

FixtureMesh startFloor() { return std::move(FixtureMesh().floor(-150.3f, 23.7f, -107.6f, 60.2f, 10.0f)); }

struct CarAfter {
    float x, z, heading, speed;
};

// Forwards, a left turn while accelerating, braking, then backwards.
template <typename Script>
CarAfter drive(Script script) {
    GameHarness game(50.0);
    game.collision(0) = startFloor().build();
    game.start();
    script(game);
    game.runUntil(4.0);
    return {game.car().x, game.car().z, game.car().heading, static_cast<float>(game.car().speed)};
}

}  // namespace

TEST(GamepadPlay, ThePadDrivesAsTheKeysDo) {
    const CarAfter withKeys = drive([](GameHarness& game) {
        game.hold('W', 0.2, 2.0);
        game.hold('A', 0.8, 1.6);
        game.hold(KeySpace, 2.0, 2.6);
        game.hold('S', 2.6, 3.6);
    });
    const CarAfter withPad = drive([](GameHarness& game) {
        GamepadState pad;
        game.backend.setGamepad(0, pad, 0.0);
        pad.axes[PadRightTrigger] = 1.0f;
        game.backend.setGamepad(0, pad, 0.2);
        pad.axes[PadLeftX] = -0.7f;
        game.backend.setGamepad(0, pad, 0.8);
        pad.axes[PadLeftX] = 0.1f;  // back inside the dead zone
        game.backend.setGamepad(0, pad, 1.6);
        pad.axes[PadRightTrigger] = -1.0f;
        pad.buttons[PadB] = true;
        game.backend.setGamepad(0, pad, 2.0);
        pad.buttons[PadB] = false;
        pad.buttons[PadX] = true;
        game.backend.setGamepad(0, pad, 2.6);
        game.backend.setGamepad(0, GamepadState{}, 3.6);
    });
    EXPECT_LT(withKeys.z, -16.0f);  // it went somewhere
    EXPECT_NE(withKeys.heading, 0.0f);
    EXPECT_EQ(withPad.x, withKeys.x);
    EXPECT_EQ(withPad.z, withKeys.z);
    EXPECT_EQ(withPad.heading, withKeys.heading);
    EXPECT_EQ(withPad.speed, withKeys.speed);
}

TEST(GamepadPlay, MenuHelpAndCarBackActOncePerPress) {
    GameHarness game(50.0);
    game.collision(0) = startFloor().build();
    game.start();
    ASSERT_TRUE(hud().missionMenu);
    GamepadState pad;
    pad.buttons[PadBack] = true;
    game.backend.setGamepad(0, pad, 0.5);  // held for a second: one toggle
    game.backend.setGamepad(0, GamepadState{}, 1.5);
    game.runUntil(1.6);
    EXPECT_FALSE(hud().missionMenu);

    pad = GamepadState{};
    pad.buttons[PadStart] = true;
    game.backend.setGamepad(0, pad, 2.0);
    game.backend.setGamepad(0, GamepadState{}, 2.5);
    game.runUntil(2.6);
    EXPECT_TRUE(hud().helpScreen);

    game.car().x = 40;
    game.car().heading = 90;
    pad = GamepadState{};
    pad.buttons[PadY] = true;
    game.backend.setGamepad(0, pad, 3.0);
    game.runUntil(3.2);
    EXPECT_FLOAT_EQ(game.car().x, 0);
    EXPECT_FLOAT_EQ(game.car().heading, 0);
    game.backend.unplugGamepad(0, 3.4);
    game.runUntil(3.6);
    EXPECT_TRUE(hud().helpScreen);  // pulling the pad out presses nothing
}
