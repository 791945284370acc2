// The trigger cubes: strict faces, the one-shot latch, continuous targets and
// their suppression, and the targets that have no task.
#include <gtest/gtest.h>

#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

// Tries targetFires on a small made-up cube, then checks the real mission table and its latches in
// a running game. A call to targetFires both answers whether the target fires and updates its
// inside and suppressed flags, so the order of calls within a test matters. The game tests get the
// same effect by moving the car and running a frame.
MissionTarget cube(bool once) { return MissionTarget{once, false, false, 10.0f, -5.0f, -30.0f, 4.0f, "test cube"}; }

struct FacePoint {
    const char* where;
    double x, y, z;
};

// Lets GoogleTest name the face in a failure instead of printing the bytes of the struct.
void PrintTo(const FacePoint& p, std::ostream* out) { *out << p.where; }

class CubeFaces : public testing::TestWithParam<FacePoint> {};

TEST_P(CubeFaces, APointOnAFaceIsOutsideAndClearsTheLatches) {
    // Each point lies on one face and is centred on the other two axes, so only one comparison can
    // decide. With minX, x is 10.0, equal to the lower bound, and a test with >= would wrongly let
    // it in.
    const FacePoint& p = GetParam();
    MissionTarget target = cube(true);
    // Both latches start set, so finding them false afterwards shows that the call cleared them.
    target.inside = true;
    target.suppressed = true;
    EXPECT_FALSE(targetFires(target, p.x, p.y, p.z));
    EXPECT_FALSE(target.inside);
    EXPECT_FALSE(target.suppressed);
}

// The cube spans x 10..14, y -5..-1, z -30..-26.
INSTANTIATE_TEST_SUITE_P(Faces, CubeFaces,
                         testing::Values(FacePoint{"minX", 10.0, -3.0, -28.0}, FacePoint{"maxX", 14.0, -3.0, -28.0},
                                         FacePoint{"minY", 12.0, -5.0, -28.0}, FacePoint{"maxY", 12.0, -1.0, -28.0},
                                         FacePoint{"minZ", 12.0, -3.0, -30.0}, FacePoint{"maxZ", 12.0, -3.0, -26.0}));

TEST(TargetFires, AOnceTargetFiresOnEntryOnlyAndAgainAfterLeaving) {
    MissionTarget target = cube(true);
    // Three calls from the same point: the first sets the inside latch, which keeps the next two
    // from firing.
    const bool expected[] = {true, false, false};
    for (bool fires : expected) EXPECT_EQ(targetFires(target, 12.0, -3.0, -28.0), fires);
    // x 9 is below the cube's 10, so this call fires nothing but clears the latch for the next
    // entry.
    EXPECT_FALSE(targetFires(target, 9.0, -3.0, -28.0));
    // 0.1 inside the three upper faces, which the cube must still count as inside.
    EXPECT_TRUE(targetFires(target, 13.9, -1.1, -26.1));
}

TEST(TargetFires, AContinuousTargetFiresEveryCallUntilSuppressed) {
    MissionTarget target = cube(false);
    // The inside latch does not hold a continuous target back; only suppression does.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(targetFires(target, 12.0, -3.0, -28.0));
    target.suppressed = true;
    EXPECT_FALSE(targetFires(target, 12.0, -3.0, -28.0));
    EXPECT_TRUE(target.suppressed) << "staying inside keeps the suppression";
    // z -31 lies beyond the face at -30. The call itself returns false, yet it lifts the
    // suppression, and so the next one fires.
    EXPECT_FALSE(targetFires(target, 12.0, -3.0, -31.0));
    EXPECT_TRUE(targetFires(target, 12.0, -3.0, -28.0));
}

TEST(MissionTable, HasTheTwentyOneCubesInOrder) {
    // Fills the table anew, since this test builds no MissionGame to do it.
    resetMissions();
    const MissionTable& table = missionTable();
    EXPECT_EQ(table.targets[0].name, "reached lamp");
    EXPECT_EQ(table.targets[target::radio].name, "reached radio");
    EXPECT_FALSE(table.targets[target::radio].once);
    EXPECT_EQ(table.targets[target::record].name, "reached lp");
    EXPECT_FALSE(table.targets[target::record].once);
    EXPECT_EQ(table.targets[20].name, "reached book");
    int continuous = 0;
    for (const MissionTarget& t : table.targets) continuous += t.once ? 0 : 1;
    // The radio and the record are the only continuous targets: their close-ups have to run in
    // every frame the car stays inside.
    EXPECT_EQ(continuous, 2);
    EXPECT_FLOAT_EQ(table.targets[11].x, 130.84f);
    EXPECT_FLOAT_EQ(table.targets[18].size, 30.0f);
}

TEST(MissionLatches, AOnceTargetRefiresInTheGameAfterTheCarLeftIt) {
    MissionGame game;
    // The key for H has to be among the objects, as it is what the car picks up.
    useObjects({missionObjectNamed(names::letterKeys[0])});
    const int h = targetIndex("reached H");
    placeInTarget(game, h);
    game.frame();
    EXPECT_EQ(missionState().heldLetter, 1);
    // Staying inside does nothing more; a letter would otherwise be re-taken.
    missionState().heldLetter = 0;
    game.frame();
    EXPECT_EQ(missionState().heldLetter, 0);
    placeOutside(game);
    game.frame();
    // The frame outside has cleared the latch; without that the second visit would not take the
    // letter again.
    EXPECT_FALSE(missionTable().targets[h].inside);
    placeInTarget(game, h);
    game.frame();
    EXPECT_EQ(missionState().heldLetter, 1);
}

class SilentTargets : public testing::TestWithParam<const char*> {};

TEST_P(SilentTargets, ChangeNothingButTheirLatch) {
    MissionGame game;
    const int target = targetIndex(GetParam());
    // The car arrives at speed 400, so that a target which stops it would show in the last check.
    placeInTarget(game, target, 0.0f, 400);
    game.frame();
    // Proves that the car really was in the cube; otherwise the checks for no change would pass
    // for nothing.
    EXPECT_TRUE(missionTable().targets[target].inside);
    EXPECT_EQ(hud().score, 0);
    EXPECT_FALSE(hud().scoreChanged);
    // 1 marks a task not yet done; completing it would turn its row to 2.
    for (int row = 1; row <= 9; ++row) EXPECT_EQ(hud().rewards[row], 1);
    for (bool flag : missionProgress().flags) EXPECT_FALSE(flag);
    EXPECT_FALSE(game.camera().closeUp);
    EXPECT_TRUE(objectAnimations().empty());
    // Only the friction of the input step acted on the speed.
    EXPECT_GE(game.car().speed, 370);
}

INSTANTIATE_TEST_SUITE_P(NoTask, SilentTargets, testing::Values("reached H2", "reached lamp B", "reached glass"));

}  // namespace
