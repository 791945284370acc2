// The television switch: the set goes on once, with its button turned and
// its screen texture changed, and the car stops.
#include <gtest/gtest.h>

#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

// Drives into the television's cube twice and checks that the first visit switches the set on,
// turns the button, stops the car and pays 1000 points, while the second changes nothing.
TEST(TelevisionSwitch, SwitchesTheSetOnOnce) {
    MissionGame game;
    useObjects({missionObjectNamed(names::television, 2), missionObjectNamed(names::televisionSwitch)});
    objectNamed(names::televisionSwitch)->rotationY = 90.0;
    const int tv = targetIndex("reached tv");
    placeInTarget(game, tv, 0.0f, 500);
    game.frame();
    EXPECT_TRUE(missionProgress().flags[TvOn]);
    EXPECT_TRUE(soundPlayed(SoundId::TvButton));
    EXPECT_DOUBLE_EQ(objectNamed(names::televisionSwitch)->rotationY, -90.0);
    EXPECT_EQ(objectNamed(names::television)->currentTexture, 1);
    EXPECT_EQ(game.car().speed, 0);
    EXPECT_EQ(hud().score, 1000);
    EXPECT_EQ(hud().rewards[7], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.5);

    // Leaving clears the cube's latch, so the second entry is a new one. The unchanged score and
    // the car still moving show that a set already on is left alone.
    placeOutside(game);
    game.frame();
    placeInTarget(game, tv, 0.0f, 500);
    game.frame();
    EXPECT_DOUBLE_EQ(objectNamed(names::televisionSwitch)->rotationY, -90.0);
    EXPECT_EQ(objectNamed(names::television)->currentTexture, 1);
    EXPECT_EQ(hud().score, 1000);
    EXPECT_GT(game.car().speed, 0);
}

}  // namespace
