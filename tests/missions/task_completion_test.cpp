// Completing a task: the flag, the reward mark in the task's menu row, the
// delay before the menu opens to show it and the points, for every one of the
// ten flags; the cup's slow knock pays less, and a task done without points
// (the record, which pays along the way) leaves the score alone.
#include <gtest/gtest.h>

#include <optional>

#include "gameplay/hud.h"
#include "missions/mission_tasks.h"
#include "tests/missions/mission_game.h"

namespace {

struct CompletionCase {
    MissionFlag flag;
    std::optional<int> row;  // none: no reward mark
    double delay;
    int points;
};

class TaskCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(TaskCompletion, SetsItsFlagMarksItsRowAndPays) {
    const CompletionCase& c = GetParam();
    MissionGame game;
    hud().score = 50;
    hud().scoreChanged = false;
    completeTask(c.flag);

    for (int flag = 0; flag < missionFlagCount; ++flag)
        EXPECT_EQ(missionProgress().flags[flag], flag == c.flag) << "flag " << flag;
    for (int row = 1; row <= taskCount; ++row) EXPECT_EQ(hud().rewards[row], c.row == row ? 2 : 1) << "row " << row;
    EXPECT_DOUBLE_EQ(hud().announceDelay, c.row ? c.delay : 0.0);
    if (c.row) {
        EXPECT_DOUBLE_EQ(hud().announceTime, game.now());
    }
    EXPECT_EQ(hud().score, 50 + c.points);
    EXPECT_EQ(hud().scoreChanged, c.points != 0) << "the score pulses only when points are added";
}

INSTANTIATE_TEST_SUITE_P(
    EveryFlag, TaskCompletion,
    testing::Values(CompletionCase{LampLit, 1, 0.5, 100}, CompletionCase{NumbersDelivered, 2, 0.8, 2000},
                    CompletionCase{RadioTuned, 3, 0.3, 1000}, CompletionCase{BookToppled, 4, 0.7, 100},
                    CompletionCase{HelpSpelled, 5, 0.7, 2000}, CompletionCase{GlassBroken, 6, 0.1, 117},
                    CompletionCase{TvOn, 7, 0.5, 1000}, CompletionCase{CupBroken, 8, 0.5, 150},
                    CompletionCase{RecordPlayed, 9, 0.5, 0}, CompletionCase{JumpDone, std::nullopt, 0.0, 2000}));

TEST(TaskCompletion, PaysTheGivenPointsInsteadOfTheTables) {
    MissionGame game;
    completeTask(CupBroken, 100);
    EXPECT_TRUE(missionProgress().flags[CupBroken]);
    EXPECT_EQ(hud().rewards[8], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.5);
    EXPECT_EQ(hud().score, 100);
}

TEST(TaskCompletion, TheNinthMarkWinsTheGame) {
    MissionGame game;
    for (MissionFlag flag :
         {LampLit, NumbersDelivered, RadioTuned, BookToppled, HelpSpelled, GlassBroken, TvOn, CupBroken}) {
        completeTask(flag);
        EXPECT_FALSE(hud().allRewardsEarned) << flag;
    }
    completeTask(JumpDone);
    EXPECT_FALSE(hud().allRewardsEarned) << "the jump has no reward mark";
    completeTask(RecordPlayed);
    EXPECT_TRUE(hud().allRewardsEarned);
}

}  // namespace
