// The lamp switch: the two-second pause (also before the first switch), the
// lit and darkened textures, the stop, and the reward that comes only once.
#include <gtest/gtest.h>

#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

class LampSwitch : public testing::Test {
protected:
    LampSwitch() {
        // Four objects with a darkened alternative and one without.
        useObjects({
            missionObjectNamed(names::lampLitObjects[0], 2),
            missionObjectNamed(names::lampLitObjects[1], 2),
            missionObjectNamed(names::lampLitObjects[2], 2),
            missionObjectNamed(names::lampLitObjects[3], 2),
            missionObjectNamed(names::lampLitObjects[4], 1),
        });
    }

    // Drives onto the switch (entering its cube) at the given time.
    void enterSwitchAt(double time, int speed = 300) {
        placeOutside(game);
        game.runUntil(time);
        placeInTarget(game, targetIndex("reached lamp"), 0.0f, speed);
        game.frame();
    }

    std::vector<int> textures() const {
        std::vector<int> shown;
        for (int index : missionObjects().lampLitObjects) shown.push_back(gameObjects()[index].currentTexture);
        return shown;
    }

    MissionGame game;
};

TEST_F(LampSwitch, DoesNothingInTheFirstTwoSecondsOfTheGame) {
    enterSwitchAt(1.9);
    EXPECT_FALSE(missionState().lampOn);
    EXPECT_FALSE(soundPlayed(SoundId::LampButton));
    EXPECT_EQ(hud().score, 0);
    EXPECT_GT(game.car().speed, 0);
}

TEST_F(LampSwitch, SwitchesOnStopsTheCarAndRewardsTheFirstTime) {
    enterSwitchAt(2.1);
    EXPECT_TRUE(missionState().lampOn);
    EXPECT_TRUE(missionProgress().flags[LampLit]);
    EXPECT_TRUE(soundPlayed(SoundId::LampButton));
    EXPECT_EQ(game.car().speed, 0);
    EXPECT_EQ(hud().score, 100);
    EXPECT_EQ(hud().rewards[1], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.5);
    EXPECT_EQ(textures(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(LampSwitch, IgnoresASecondToggleWithinTwoSecondsAndRewardsOnlyOnce) {
    enterSwitchAt(2.1);
    const double switchedAt = missionState().lampToggleTime;
    enterSwitchAt(switchedAt + 1.9);
    EXPECT_TRUE(missionState().lampOn) << "a toggle within two seconds is ignored";
    EXPECT_DOUBLE_EQ(missionState().lampToggleTime, switchedAt);

    enterSwitchAt(switchedAt + 2.1);
    EXPECT_FALSE(missionState().lampOn);
    // Darkened where an alternative exists; the single-texture object keeps its own.
    EXPECT_EQ(textures(), (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(game.car().speed, 0);

    enterSwitchAt(switchedAt + 4.3);
    EXPECT_TRUE(missionState().lampOn);
    EXPECT_EQ(textures(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(hud().score, 100) << "switching on again earns nothing";
}

TEST_F(LampSwitch, StayingOnTheSwitchDoesNotToggleAgain) {
    enterSwitchAt(2.1);
    game.car().speed = 0;
    game.runUntil(game.now() + 5.0);
    EXPECT_TRUE(missionState().lampOn);
}

}  // namespace
