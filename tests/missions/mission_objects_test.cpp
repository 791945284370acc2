// Finding the tasks' objects by texture name: roles, the objects hidden at
// start, the console line, the level's real loading path, and a level that
// lacks the objects (no task may then touch the first object of the list).
#include <gtest/gtest.h>

#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

TEST(FindMissionObjects, GivesEveryRoleItsLastMatchAndHidesTheLaterObjects) {
    resetMissions();
    std::vector<SceneObject> objects = {
        missionObjectNamed("obj_textures/floor_CompleteMap.tga"),  // 0
        missionObjectNamed(names::lampLitObjects[4], 2),           // 1
        missionObjectNamed(names::letterKeys[0]),                  // 2
        missionObjectNamed(names::letterKeys[0]),                  // 3: replaces 2
        missionObjectNamed(names::spareKey),                       // 4
        missionObjectNamed(names::deliveredNumbers[1]),            // 5
        missionObjectNamed(names::brokenCup),                      // 6
        missionObjectNamed(names::lampLitObjects[0], 2),           // 7
        missionObjectNamed(names::television, 2),                  // 8
        missionObjectNamed(names::record),                         // 9
        missionObjectNamed(names::phoneNotes[2]),                  // 10
        missionObjectNamed(names::wholeCup),                       // 11
    };
    testing::internal::CaptureStdout();
    findMissionObjects(objects);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");

    const MissionObjects& found = missionObjects();
    EXPECT_EQ(found.lampLitObjects, (std::vector<int>{1, 7}));
    EXPECT_EQ(found.letters, (std::array<int, 4>{3, -1, -1, -1}));
    EXPECT_EQ(found.deliveredNumbers, (std::array<int, 3>{-1, 5, -1}));
    EXPECT_EQ(found.numberNotes, (std::array<int, 3>{-1, -1, 10}));
    EXPECT_EQ(found.brokenCup, 6);
    EXPECT_EQ(found.wholeCup, 11);
    EXPECT_EQ(found.television, 8);
    EXPECT_EQ(found.record, 9);
    EXPECT_EQ(found.notebook, -1);
    EXPECT_EQ(found.fallingBook, -1);

    const bool expectedVisible[] = {true, true, true, true, false, false, false, true, true, true, true, true};
    for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i].visible, expectedVisible[i]) << i;
}

// A level with none of the task objects: every task runs its own bookkeeping
// but leaves the scene alone (the first object of the list most of all).
TEST(FindMissionObjects, AMissingObjectLeavesItsRoleUnsetAndTheFirstObjectUntouched) {
    MissionGame game;
    useObjects({missionObjectNamed("obj_textures/floor_CompleteMap.tga", 2, {1.0, 2.0, 3.0})});
    const MissionObjects& found = missionObjects();
    EXPECT_EQ(found.notebook, -1);
    EXPECT_EQ(found.letters[0], -1);
    EXPECT_TRUE(found.lampLitObjects.empty());

    const char* tour[] = {"reached lamp",  "reached H",   "reached laptop", "phone number 1",
                          "reached phone", "reached cup", "reached tv",     "reached book"};
    game.runUntil(2.5);  // past the lamp's first pause
    for (const char* target : tour) {
        placeInTarget(game, targetIndex(target));
        game.frame();
        placeOutside(game);
        game.frame();
    }
    placeInTarget(game, targetIndex("reached radio"));
    holdForNextFrame(game, 'A');
    game.frame();
    game.frame();
    EXPECT_TRUE(missionState().radioMode);
    EXPECT_LT(missionState().dialPosition, 0);
    game.press(platform::KeyTab, game.now());
    game.frame();
    placeOutside(game);
    game.runUntil(game.now() + 1.0);  // the book's topple has nothing to turn

    EXPECT_TRUE(missionProgress().flags[LampLit]);
    EXPECT_TRUE(missionProgress().flags[CupBroken]);
    EXPECT_TRUE(missionProgress().flags[TvOn]);
    EXPECT_TRUE(missionProgress().flags[BookToppled]);
    EXPECT_EQ(missionState().lettersPlaced, 1);
    EXPECT_TRUE(missionState().delivered[0]);
    EXPECT_EQ(hud().score, 100 + 100 + 1000 + 100);  // lamp, slow cup, television, book

    const SceneObject& first = gameObjects()[0];
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(first.currentTexture, 0);
    EXPECT_EQ(first.position, (std::array<double, 3>{1.0, 2.0, 3.0}));
    EXPECT_DOUBLE_EQ(first.rotationY, 0.0);
    EXPECT_DOUBLE_EQ(first.rotationZ, 0.0);
}

// The same names through the level file, the model cache and the texture
// table, as the game's start-up finds them.
TEST(FindMissionObjects, FindsTheObjectsOfALoadedLevelWithTheirTextureLists) {
    ScratchFolder data;
    std::string level;
    auto entry = [&](const std::string& header, const std::string& texture, double x) {
        level += "#" + header + "\nthing.obj\n" + texture + "\n1\n0\n" + std::to_string(x) + "\n10\n-50\n";
    };
    entry("GameObject", "obj_textures/floor_CompleteMap.tga", 0);
    for (const char* lit : names::lampLitObjects) entry("GameObject", lit, 1);
    entry("GameObject", names::notebook, 2);
    entry("GameObject", names::television, 3);
    entry("TransparentObject", names::spareKey, 4);
    entry("GameObject", names::brokenCup, 5);
    data.write("levels/Level.txt", level);
    data.write("models/thing.obj", "v 0 0 0\nv 1 0 0\nv 0 1 1\nf 1 2 3\n");

    testing::internal::CaptureStdout();
    MissionGame game(60.0, data.path().string());
    testing::internal::GetCapturedStdout();

    const MissionObjects& found = missionObjects();
    ASSERT_EQ(found.lampLitObjects.size(), 5u);
    for (int index : found.lampLitObjects) EXPECT_EQ(gameObjects()[index].textureCount, 2);
    ASSERT_NE(found.notebook, -1);
    EXPECT_EQ(gameObjects()[found.notebook].textureCount, 5);
    ASSERT_NE(found.television, -1);
    EXPECT_EQ(gameObjects()[found.television].textureCount, 2);
    EXPECT_FALSE(objectNamed(names::spareKey)->visible);
    EXPECT_FALSE(objectNamed(names::brokenCup)->visible);
    EXPECT_TRUE(objectNamed(names::notebook)->visible);
}

}  // namespace
