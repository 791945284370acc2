// The game starts in the data folder the build generated (every part) without
// a single error line, finds every object its tasks and pointers look for,
// and reaches its loop. The intro film is left out (the test has no screen).
#include <gtest/gtest.h>

#include <filesystem>

#include "gameplay/hud.h"
#include "missions/missions.h"
#include "tests/support/game_harness.h"
#include "tests/world/world_data.h"

namespace {

TEST(WorldStartUp, TheGeneratedDataLoadsWithoutAnErrorLine) {
    namespace fs = std::filesystem;
    const fs::path data = fullDataFolder();
    ASSERT_TRUE(fs::exists(data / "levels" / "Level.txt")) << "build the gamedata target first: " << data;
    const fs::path folder = scratchFolder("startup");
    for (const char* part : {"models", "levels", "sound"}) fs::create_directory_symlink(data / part, folder / part);

    GameHarness game;
    loadCollisionSet(collisionSet(), folder.string());
    testing::internal::CaptureStdout();
    game.start(folder.string());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    EXPECT_EQ(out.find("Can not open"), std::string::npos) << out;
    EXPECT_EQ(out.find("error negativ index"), std::string::npos) << out;
    EXPECT_NE(out.find("starting game loop..."), std::string::npos) << out;

    const MissionObjects& m = missionObjects();
    EXPECT_EQ(m.lampLitObjects.size(), 5u);
    for (int i : m.letters) EXPECT_NE(i, -1);
    for (int i : m.numberNotes) EXPECT_NE(i, -1);
    for (int i : m.deliveredNumbers) EXPECT_NE(i, -1);
    for (int i : {m.notebook, m.radioPointer, m.radioDial, m.record, m.wholeCup, m.brokenCup, m.television,
                  m.televisionSwitch, m.fallingBook})
        EXPECT_NE(i, -1);
    for (int i : hud().pointerIndex) EXPECT_NE(i, -1);
    EXPECT_EQ(collisionSet().pushBoxes.size(), 3u);
}

}  // namespace
