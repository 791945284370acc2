// The book: driving into it topples it flat over sixteen frames (at frame
// factor 1) and slows the car to a third.
#include <gtest/gtest.h>

#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

TEST(Book, TopplesToExactlyMinus90AfterTheSixteenthFrame) {
    MissionGame game(41.3);  // an input step every frame
    useObjects({missionObjectNamed(names::fallingBook)});
    fixFrameFactor(game, 1.0);
    game.frame();  // the first frame comes too early for an input step
    placeInTarget(game, targetIndex("reached book"), 90.0f, 901);
    game.frame();
    EXPECT_TRUE(missionProgress().flags[BookToppled]);
    EXPECT_EQ(game.car().speed, 901 / 3 - 30) << "a third, then this frame's friction";
    EXPECT_EQ(hud().score, 100);
    EXPECT_EQ(hud().rewards[4], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.7);
    ASSERT_EQ(objectAnimations().size(), 1u);

    const SceneObject& book = *objectNamed(names::fallingBook);
    EXPECT_DOUBLE_EQ(book.rotationZ, 0.0) << "the topple starts with the next frame";
    // After k frames: -(4k + 0.35 k (k - 1) / 2).
    for (int k = 1; k <= 15; ++k) {
        game.frame();
        EXPECT_NEAR(book.rotationZ, -(4.0 * k + 0.35 * k * (k - 1) / 2.0), 1e-4) << k;
        EXPECT_TRUE(objectAnimations()[0].toppling) << k;
    }
    game.frame();  // the 16th reaches about -106, past one step beyond -90
    EXPECT_DOUBLE_EQ(book.rotationZ, -90.0);
    EXPECT_FALSE(objectAnimations()[0].toppling);
    game.runUntil(game.now() + 1.0);
    EXPECT_DOUBLE_EQ(book.rotationZ, -90.0);

    placeOutside(game);
    game.frame();
    placeInTarget(game, targetIndex("reached book"), 90.0f, 900);
    game.frame();
    EXPECT_EQ(objectAnimations().size(), 1u) << "it topples once";
    EXPECT_EQ(hud().score, 100);
}

}  // namespace
