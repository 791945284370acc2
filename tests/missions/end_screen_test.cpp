// The end of the game through the tasks: the ninth reward shows end screen 1,
// 2 or 3 by game time and stops every sound; past 600 s of game time the
// time-out screen 4 wins.
#include <gtest/gtest.h>

#include <AL/al.h>

#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

struct EndCase {
    const char* name;
    bool eightRewardsEarned;
    double timePenalty;
    int endScreen;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class EndOfGame : public testing::TestWithParam<EndCase> {};

// The lamp is switched on last at 2.1 s; its 100 points buy 6 seconds.
TEST_P(EndOfGame, TheLastRewardShowsTheEndScreenForTheGameTime) {
    const EndCase& c = GetParam();
    MissionGame game;
    if (c.eightRewardsEarned)
        for (int row = 2; row <= 9; ++row) hud().rewards[row] = 2;
    game.state().clock.timePenalty = c.timePenalty;
    game.runUntil(2.1);
    if (c.timePenalty < 600.0) {
        EXPECT_EQ(hud().endScreen, 0);
    }
    placeInTarget(game, targetIndex("reached lamp"));
    game.frame();
    ASSERT_TRUE(missionProgress().flags[LampLit]);
    EXPECT_EQ(hud().allRewardsEarned, c.eightRewardsEarned);
    EXPECT_EQ(hud().endScreen, c.endScreen);
    if (c.endScreen != 0 && soundBank().deviceOpen) {
        ALint state = AL_PLAYING;
        alGetSourcei(soundBank().sources[static_cast<int>(SoundId::RadioNoise)], AL_SOURCE_STATE, &state);
        EXPECT_EQ(state, AL_STOPPED) << "every sound stops at the end";
    }
}

INSTANTIATE_TEST_SUITE_P(GameTimes, EndOfGame,
                         testing::Values(EndCase{"Fast", true, 0.0, 1}, EndCase{"Under200", true, 200.0, 1},
                                         EndCase{"Under400", true, 300.0, 2}, EndCase{"Slow", true, 450.0, 3},
                                         EndCase{"TimeOutOverridesTheWin", true, 700.0, 4},
                                         EndCase{"NotYetWon", false, 0.0, 0}, EndCase{"TimeOut", false, 700.0, 4}));

}  // namespace
