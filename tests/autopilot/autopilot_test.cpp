// The whole game, played by the autopilot on the real frame loop (headless,
// on the virtual clock) in the generated world: at 30 and at 60 frames per
// second it must earn all nine rewards, make the jump through the television
// and see the first end screen. A world where a task cannot be done (its
// objects gone, its trigger cube moved) must make it fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "missions/missions.h"
#include "render/hud.h"
#include "tests/support/game_harness.h"
#include "tests/world/world_data.h"
#include "tools/autopilot/autopilot.h"
#include "tools/autopilot/pilot_backend.h"

namespace {

struct Playthrough {
    Autopilot pilot;
    int endScreen = 0;
    double gameTime = 0;
    int score = 0;
    double clock = 0;
    int rewardsEarned = 0;
    bool jumpDone = false;
};

// Plays from the game's start until an end screen shows, the autopilot gives
// up or `timeLimit` seconds of virtual time pass. `alterWorld` runs after the
// collision set and the mission table are built, before the game starts;
// `instruct` sets the autopilot's habits.
Playthrough play(double framesPerSecond, const std::string& folder, const std::function<void()>& alterWorld = {},
                 double timeLimit = 600, const std::function<void(Autopilot&)>& instruct = {}) {
    Playthrough out;
    if (instruct) instruct(out.pilot);
    GameHarness game(framesPerSecond);
    loadCollisionSet(collisionSet(), worldDataFolder());
    buildMissionTable();
    if (alterWorld) alterWorld();
    PilotBackend pilotBackend(game.backend, out.pilot);
    platform::useBackend(pilotBackend);
    testing::internal::CaptureStdout();
    game.start(folder);
    testing::internal::GetCapturedStdout();

    while (game.now() < timeLimit && hud().endScreen == 0 && !out.pilot.gaveUp) game.frame();

    out.endScreen = hud().endScreen;
    out.gameTime = gameState().clock.gameTime;
    out.score = hud().score;
    out.clock = game.now();
    for (int row = 1; row <= 9; ++row) out.rewardsEarned += hud().rewards[row] == 2;
    out.jumpDone = missionProgress().flags[JumpDone];
    platform::useBackend(game.backend);
    return out;
}

std::string routesDone(const Autopilot& pilot) {
    std::ostringstream s;
    for (const RouteDone& r : pilot.done) s << "\n  " << r.time << " s: " << r.name << " (score " << r.score << ", car at " << r.x << ", " << r.z << " heading " << r.heading << ")";
    return s.str();
}

class WholeGame : public testing::TestWithParam<double> {};

TEST_P(WholeGame, IsWonWithTheFirstEndScreen) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    const Playthrough game = play(GetParam(), worldDataFolder());
    std::cout << GetParam() << " fps: end screen " << game.endScreen << ", game time " << game.gameTime
              << " s, score " << game.score << ", clock " << game.clock << " s" << std::endl;
    EXPECT_FALSE(game.pilot.gaveUp) << game.pilot.failure << routesDone(game.pilot);
    EXPECT_EQ(game.rewardsEarned, 9) << routesDone(game.pilot);
    EXPECT_TRUE(game.jumpDone);
    EXPECT_TRUE(game.pilot.won);
    EXPECT_EQ(game.endScreen, 1) << "game time " << game.gameTime;
    EXPECT_LT(game.gameTime, 200);
    if (std::getenv("AUTOPILOT_ROUTES")) std::cout << routesDone(game.pilot) << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Autopilot, WholeGame, testing::Values(30.0, 60.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return "at_" + std::to_string(static_cast<int>(info.param)) + "fps";
                         });

// The end screen of a win depends on the game time it took: a player who
// waits before the last task (the record player) gets the second or third.
// The record's 1000 points take 60 s off the game time the wait reached.
struct WaitCase {
    double waitUntilGameTime;
    int endScreen;
};

class SlowerWin : public testing::TestWithParam<WaitCase> {};

TEST_P(SlowerWin, ShowsTheEndScreenOfItsGameTime) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    const size_t lastTask = routes::table.size() - 3;  // book to the record player
    ASSERT_EQ(routes::table[lastTask].goal, routes::Goal::PlayRecord);
    const Playthrough game = play(30, worldDataFolder(), {}, 2000, [&](Autopilot& pilot) {
        pilot.waitBeforeRoute = lastTask;
        pilot.waitUntilGameTime = GetParam().waitUntilGameTime;
    });
    std::cout << "waiting until game time " << GetParam().waitUntilGameTime << ": end screen " << game.endScreen
              << ", game time " << game.gameTime << " s, score " << game.score << std::endl;
    EXPECT_FALSE(game.pilot.gaveUp) << game.pilot.failure << routesDone(game.pilot);
    EXPECT_EQ(game.rewardsEarned, 9);
    EXPECT_EQ(game.endScreen, GetParam().endScreen);
}

INSTANTIATE_TEST_SUITE_P(Autopilot, SlowerWin, testing::Values(WaitCase{300, 2}, WaitCase{500, 3}),
                         [](const testing::TestParamInfo<WaitCase>& info) {
                             return "waiting_until_" + std::to_string(static_cast<int>(info.param.waitUntilGameTime));
                         });

// Left alone in the room, the car earns nothing and time runs out.
TEST(TimeOut, ShowsTheFourthEndScreenAfter600Seconds) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    GameHarness game(30);
    loadCollisionSet(collisionSet(), worldDataFolder());
    buildMissionTable();
    testing::internal::CaptureStdout();
    game.start(worldDataFolder());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(game.runUntil([] { return hud().endScreen != 0; }, 700));
    EXPECT_EQ(hud().endScreen, 4);
    EXPECT_GT(gameState().clock.gameTime, 600);
    EXPECT_LT(gameState().clock.gameTime, 601);
}

// Before the cup's run-up and the jump the autopilot waits for a cat's paw that
// is due soon; once a run is under way it goes on (dodging if it must).
struct CalmCase {
    routes::Goal goal;
    double pawDueIn;  // seconds until the paw's next strike
    bool drives;
};

TEST(AutopilotCalm, WaitsForAPawDueBeforeARunThatCannotBeRepeated) {
    const CalmCase cases[] = {
        {routes::Goal::BreakCup, 10, false}, {routes::Goal::BreakCup, 60, true},
        {routes::Goal::TvJump, 10, false},   {routes::Goal::TvJump, 60, true},
        {routes::Goal::LampOn, 10, true},
    };
    for (const CalmCase& c : cases) {
        resetGameGlobals();
        Autopilot pilot;
        for (pilot.route = 0; routes::table[pilot.route].goal != c.goal; ++pilot.route) {
        }
        const double now = 500;
        gameState().paw.phaseStart = now - tuning::pawInterval + c.pawDueIn;
        const PilotKeys keys = decideKeys(pilot, now);
        const bool drives = keys.forward || keys.back || keys.left || keys.right;
        EXPECT_EQ(drives, c.drives) << routes::table[pilot.route].name << ", paw due in " << c.pawDueIn << " s";
        EXPECT_FALSE(pilot.gaveUp);
    }
}

TEST(AutopilotCalm, ARunUnderWayGoesOnWhenThePawBecomesDue) {
    resetGameGlobals();
    Autopilot pilot;
    for (pilot.route = 0; routes::table[pilot.route].goal != routes::Goal::BreakCup; ++pilot.route) {
    }
    gameState().paw.phaseStart = 40;  // due at 165
    ASSERT_TRUE(decideKeys(pilot, 110).back);  // the run-up starts by backing out of the notebook
    gameState().car.speed = -50;
    EXPECT_TRUE(decideKeys(pilot, 155).back) << "due in 10 s, but the run is under way";
    EXPECT_TRUE(pilot.underway);
}

// A copy of the data folder whose level lacks every entry drawn with `texture`;
// everything else is linked to the original.
std::string levelWithout(const std::string& texture) {
    const std::string folder = scratchFolder("without_" + std::filesystem::path(texture).stem().string());
    const std::filesystem::path from = worldDataFolder();
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.path().filename() != "levels") std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    std::filesystem::create_directories(std::filesystem::path(folder) / "levels");
    std::ifstream in(from / "levels" / "Level.txt");
    std::ofstream out(std::filesystem::path(folder) / "levels" / "Level.txt");
    // An entry is a line starting with '#' and the lines up to the next one.
    std::vector<std::string> entry;
    int removed = 0;
    auto flush = [&] {
        const bool drop = entry.size() > 2 && entry[2] == texture;
        removed += drop;
        if (!drop)
            for (const std::string& line : entry) out << line << '\n';
        entry.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '#') flush();
        entry.push_back(line);
    }
    flush();
    EXPECT_GT(removed, 0) << "no level entry is drawn with " << texture;
    return folder;
}

TEST(AutopilotHonesty, FailsWithoutTheGlasses) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    const Playthrough game = play(60, levelWithout("obj_textures/glas_CompleteMap.tga"));
    EXPECT_TRUE(game.pilot.gaveUp);
    EXPECT_NE(game.pilot.failure.find("glass"), std::string::npos) << game.pilot.failure;
    EXPECT_EQ(game.endScreen, 0);
    EXPECT_EQ(hud().rewards[6], 1) << "the glass reward";
}

TEST(AutopilotHonesty, FailsWhenTheLampSwitchCubeIsMoved) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    const Playthrough game = play(30, worldDataFolder(), [] { missionTable().targets[routes::target::lamp].y += 40; });
    EXPECT_TRUE(game.pilot.gaveUp);
    EXPECT_NE(game.pilot.failure.find("lamp"), std::string::npos) << game.pilot.failure;
    EXPECT_FALSE(missionProgress().flags[LampLit]);
    EXPECT_EQ(game.endScreen, 0);
}

}  // namespace
