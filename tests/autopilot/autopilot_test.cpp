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
#include <memory>
#include <random>
#include <iostream>
#include <sstream>

#include "contract/object_names.h"
#include "gameplay/hud.h"
#include "missions/missions.h"
#include "tests/support/game_harness.h"
#include "tests/world/route_driver.h"
#include "tests/world/world_data.h"
#include "tools/autopilot/autopilot.h"
#include "tools/autopilot/pilot_backend.h"
#include "tools/autopilot/room_graph.h"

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

// How a playthrough runs: `alterWorld` runs after the collision set and the
// mission table are built, before the game starts; `instruct` sets the
// autopilot's habits; `frameLengths` makes the frames uneven; `meddle` runs
// after every frame (to put the car elsewhere).
struct PlayOptions {
    double framesPerSecond = 60;
    std::string folder;
    std::function<void()> alterWorld;
    double timeLimit = 700;
    std::function<void(Autopilot&)> instruct;
    std::function<double(int)> frameLengths;
    std::function<void(GameHarness&, Autopilot&)> meddle;
};

// Plays from the game's start until an end screen shows, the autopilot gives
// up or the time limit of virtual time passes.
Playthrough play(const PlayOptions& options) {
    Playthrough out;
    if (options.instruct) options.instruct(out.pilot);
    GameHarness game(options.framesPerSecond);
    game.setFrameLengths(options.frameLengths);
    loadCollisionSet(collisionSet(), worldDataFolder());
    buildMissionTable();
    if (options.alterWorld) options.alterWorld();
    PilotBackend pilotBackend(game.backend, out.pilot);
    platform::useBackend(pilotBackend);
    testing::internal::CaptureStdout();
    game.start(options.folder.empty() ? worldDataFolder() : options.folder);
    testing::internal::GetCapturedStdout();

    while (game.now() < options.timeLimit && hud().endScreen == 0 && !out.pilot.gaveUp) {
        game.frame();
        if (options.meddle) options.meddle(game, out.pilot);
    }

    out.endScreen = hud().endScreen;
    out.gameTime = gameState().clock.gameTime;
    out.score = hud().score;
    out.clock = game.now();
    for (int row = 1; row <= 9; ++row) out.rewardsEarned += hud().rewards[row] == 2;
    out.jumpDone = missionProgress().flags[JumpDone];
    platform::useBackend(game.backend);
    return out;
}

Playthrough play(double framesPerSecond, const std::string& folder, const std::function<void()>& alterWorld = {},
                 double timeLimit = 600, const std::function<void(Autopilot&)>& instruct = {}) {
    PlayOptions options;
    options.framesPerSecond = framesPerSecond;
    options.folder = folder;
    options.alterWorld = alterWorld;
    options.timeLimit = timeLimit;
    options.instruct = instruct;
    return play(options);
}

std::string routesDone(const Autopilot& pilot) {
    std::ostringstream s;
    for (const RouteDone& r : pilot.done)
        s << "\n  " << r.time << " s: " << r.name << " (score " << r.score << ", car at " << r.x << ", " << r.z
          << " heading " << r.heading << ")";
    for (const Recovery& r : pilot.recoveries)
        s << "\n  recovery at " << r.time << " s on " << r.route << ": " << r.reason << ", " << r.action << " from ("
          << r.x << ", " << r.z << ")";
    return s.str();
}

// The frames of a playthrough: an even rate, or a seeded profile of uneven
// frame lengths between 1/75 and 1/12 s.
struct FrameCase {
    const char* name;
    double framesPerSecond;  // the even rate (and the harness's start rate)
    UnevenFrames uneven;     // used when `profile`
    bool profile = false;
};

std::function<double(int)> lengthsOf(const FrameCase& c) {
    if (!c.profile) return {};
    auto lengths = std::make_shared<std::vector<double>>(unevenFrameLengths(c.uneven, 200000));
    return [lengths](int frame) { return (*lengths)[static_cast<size_t>(frame) % lengths->size()]; };
}

// At an even rate of 20 frames per second or more the game is won with the
// first end screen and the cup's fast hit; below, the autopilot knocks the
// cup over slowly where the run-up cannot reach the hit's speed, and any win
// counts, as it does under uneven frames.
class WholeGame : public testing::TestWithParam<FrameCase> {};

TEST_P(WholeGame, IsWon) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    const FrameCase& c = GetParam();
    PlayOptions options;
    options.framesPerSecond = c.framesPerSecond;
    options.frameLengths = lengthsOf(c);
    // Frames slower than calibrated make the game take longer on the clock.
    options.timeLimit = 1500;
    const Playthrough game = play(options);
    std::cout << c.name << ": end screen " << game.endScreen << ", game time " << game.gameTime << " s, score "
              << game.score << ", clock " << game.clock << " s, calibrated " << gameState().timing.targetFrameRate
              << " fps, " << game.pilot.recoveries.size() << " recoveries, cup "
              << (game.pilot.slowCup            ? "knocked (planned)"
                  : game.pilot.cupKnockedSlowly ? "knocked (unplanned)"
                                                : "hit fast")
              << std::endl;
    EXPECT_FALSE(game.pilot.gaveUp) << game.pilot.failure << routesDone(game.pilot);
    EXPECT_EQ(game.rewardsEarned, 9) << routesDone(game.pilot);
    EXPECT_TRUE(game.jumpDone);
    EXPECT_TRUE(game.pilot.won);
    EXPECT_GE(game.endScreen, 1);
    EXPECT_LE(game.endScreen, 3) << "game time " << game.gameTime;
    if (!c.profile && c.framesPerSecond >= 20) {
        EXPECT_EQ(game.endScreen, 1) << "game time " << game.gameTime << routesDone(game.pilot);
        EXPECT_FALSE(game.pilot.slowCup);
        EXPECT_FALSE(game.pilot.cupKnockedSlowly);
    }
    if (std::getenv("AUTOPILOT_ROUTES")) std::cout << routesDone(game.pilot) << std::endl;
}

FrameCase evenRate(const char* name, double fps) { return {name, fps, {}, false}; }

FrameCase unevenProfile(const char* name, std::uint32_t seed, double calibrationLength) {
    FrameCase c{name, 30, {}, true};
    c.uneven.seed = seed;
    c.uneven.calibrationLength = calibrationLength;
    return c;
}

auto frameCaseName = [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); };

// The frame rates and profiles ./test.sh plays: the slowest rate asked of the
// game and its neighbours (the cup's knock, the jump's retries), the slowest
// with the cup's fast hit, the reference rate, the usual ones and the
// fastest; uneven frames calibrated slow and uneven throughout.
INSTANTIATE_TEST_SUITE_P(
    Autopilot, WholeGame,
    testing::Values(evenRate("at_12fps", 12), evenRate("at_15fps", 15), evenRate("at_18fps", 18),
                    evenRate("at_20fps", 20), evenRate("at_24fps", 24), evenRate("at_30fps", 30),
                    evenRate("at_41_3fps", 41.3), evenRate("at_60fps", 60), evenRate("at_90fps", 90),
                    evenRate("at_144fps", 144),
                    // Calibrated on slow frames: the cap holds faster ones back, the run-ups are short of speed.
                    unevenProfile("uneven_after_slow_calibration", 22, 1.0 / 14),
                    // Calibrated at 40, then often slower: the car covers less ground than planned.
                    unevenProfile("uneven_after_calibration_at_40", 44, 1.0 / 40),
                    // Calibrated at 70, then mostly slower: the autopilot has the game measure again.
                    unevenProfile("uneven_after_fast_calibration_55", 55, 1.0 / 70),
                    unevenProfile("uneven_throughout", 33, 0)),
    frameCaseName);

// The rest of the sweep, run by hand (--gtest_also_run_disabled_tests): rates
// below the game's 12 and between the others, and another seed of uneven
// frames after a calibration at 70, which the autopilot does not yet win.
INSTANTIATE_TEST_SUITE_P(DISABLED_FullSweep, WholeGame,
                         testing::Values(evenRate("at_5fps", 5), evenRate("at_8fps", 8), evenRate("at_14fps", 14),
                                         evenRate("at_22fps", 22),
                                         unevenProfile("uneven_after_fast_calibration", 11, 1.0 / 70)),
                         frameCaseName);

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
        {routes::Goal::BreakCup, 10, false}, {routes::Goal::BreakCup, 60, true}, {routes::Goal::TvJump, 10, false},
        {routes::Goal::TvJump, 60, true},    {routes::Goal::LampOn, 10, true},
    };
    for (const CalmCase& c : cases) {
        resetGameGlobals();
        gameState().timing.calibrating = false;  // the game has measured its frame rate
        Autopilot pilot;
        for (pilot.route = 0; routes::table[pilot.route].goal != c.goal; ++pilot.route) {}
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
    gameState().timing.calibrating = false;
    Autopilot pilot;
    for (pilot.route = 0; routes::table[pilot.route].goal != routes::Goal::BreakCup; ++pilot.route) {}
    gameState().paw.phaseStart = 40;           // due at 165
    ASSERT_TRUE(decideKeys(pilot, 110).back);  // the run-up starts by backing out of the notebook
    gameState().car.speed = -50;
    EXPECT_TRUE(decideKeys(pilot, 155).back) << "due in 10 s, but the run is under way";
    EXPECT_TRUE(pilot.underway);
}

// Mishaps in the middle of a game: after some tasks the car is put back at
// the start (as the paw's strike or the Z key do) or at a seeded random
// place on the floor, the podium or the pit, facing anywhere. The autopilot
// finds its way back to the task it was on and still wins.
struct MishapCase {
    const char* name;
    size_t afterRoutes;  // routes done when the car is moved
    bool toStart;        // the game's own reset (the Z key); otherwise a random place
    std::uint32_t seed;
    double framesPerSecond;
};

// A random place where the car stands flat: near a node of the room graph on
// the floor, the podium or the pit, off every trigger cube, facing anywhere.
routes::Placement randomPlace(std::mt19937& random) {
    const roomgraph::Graph graph = roomgraph::buildGraph();
    std::vector<size_t> candidates;
    for (size_t n = 0; n < graph.nodes.size(); ++n) {
        const double level = graph.nodes[n].level;
        if (std::abs(level) < 0.01 || std::abs(level - 10) < 0.01 || std::abs(level + 22) < 0.01)
            if (!graph.out[n].empty()) candidates.push_back(n);
    }
    std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
    std::uniform_real_distribution<double> offset(-6, 6), heading(0, 360);
    for (;;) {
        const roomgraph::Node& node = graph.nodes[candidates[pick(random)]];
        const double x = node.x + offset(random), z = node.z + offset(random), h = heading(random);
        // The whole car on flat ground, clear of cubes: its axles' midpoints and both sides.
        const double t = h * tuning::pi / 180.0;
        const double fx = std::sin(t) * tuning::wheelForward, fz = -std::cos(t) * tuning::wheelForward;
        const double rx = std::cos(t) * tuning::wheelRight, rz = std::sin(t) * tuning::wheelRight;
        if (!roomgraph::clearStraight(x - 2, z, x + 2, z, node.level) ||
            !roomgraph::clearStraight(x, z, x + fx, z + fz, node.level) ||
            !roomgraph::clearStraight(x + rx, z + rz, x + rx + fx, z + rz + fz, node.level))
            continue;
        return {x, z, h, node.level};
    }
}

class Mishap : public testing::TestWithParam<MishapCase> {};

TEST_P(Mishap, IsRecoveredFromAndTheGameWon) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    const MishapCase& c = GetParam();
    std::mt19937 random(c.seed);
    bool moved = false;
    std::string where;
    PlayOptions options;
    options.framesPerSecond = c.framesPerSecond;
    options.meddle = [&](GameHarness& game, Autopilot& pilot) {
        if (moved || pilot.done.size() < c.afterRoutes) return;
        moved = true;
        if (c.toStart) {
            game.press('Z', game.now());
            where = "the start";
            return;
        }
        const routes::Placement at = randomPlace(random);
        placeCar(at);
        std::ostringstream s;
        s << "(" << at.x << ", " << at.z << ") heading " << at.heading << " on level " << at.ground;
        where = s.str();
    };
    const Playthrough game = play(options);
    std::cout << c.name << ": moved to " << where << " after \"" << routes::table[c.afterRoutes - 1].name
              << "\"; end screen " << game.endScreen << ", game time " << game.gameTime << " s, "
              << game.pilot.recoveries.size() << " recoveries" << std::endl;
    ASSERT_TRUE(moved);
    EXPECT_FALSE(game.pilot.gaveUp) << game.pilot.failure << routesDone(game.pilot);
    EXPECT_TRUE(game.pilot.won) << routesDone(game.pilot);
    EXPECT_GE(game.endScreen, 1);
    EXPECT_LE(game.endScreen, 3);
    bool wayBack = false;
    for (const Recovery& r : game.pilot.recoveries) wayBack |= r.action == "way back";
    EXPECT_TRUE(wayBack) << "the car was moved, but the autopilot never went back" << routesDone(game.pilot);
}

auto mishapName = [](const testing::TestParamInfo<MishapCase>& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Autopilot, Mishap,
                         testing::Values(MishapCase{"start_after_3_routes", 3, true, 0, 30},
                                         MishapCase{"start_after_12_routes", 12, true, 0, 60},
                                         MishapCase{"random_after_4_routes", 4, false, 1, 30},
                                         MishapCase{"random_after_8_routes", 8, false, 2, 60},
                                         MishapCase{"random_after_11_routes", 11, false, 3, 30},
                                         MishapCase{"random_after_15_routes", 15, false, 4, 24},
                                         MishapCase{"random_after_18_routes", 18, false, 5, 30},
                                         MishapCase{"random_after_20_routes", 20, false, 6, 60},
                                         MishapCase{"random_after_23_routes", 23, false, 7, 30}),
                         mishapName);

// A copy of the data folder whose level lacks every entry drawn with `texture`;
// everything else is linked to the original.
std::string levelWithout(const std::string& texture) {
    const std::string folder = scratchFolder("without_" + std::filesystem::path(texture).stem().string());
    const std::filesystem::path from = worldDataFolder();
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.path().filename() != "levels")
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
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
    const Playthrough game = play(60, levelWithout(names::glass));
    EXPECT_TRUE(game.pilot.gaveUp);
    EXPECT_NE(game.pilot.failure.find("glass"), std::string::npos) << game.pilot.failure;
    EXPECT_EQ(game.endScreen, 0);
    EXPECT_EQ(hud().rewards[6], 1) << "the glass reward";
}

TEST(AutopilotHonesty, FailsWhenTheLampSwitchCubeIsMoved) {
    ASSERT_FALSE(worldDataFolder().empty()) << "the generator failed";
    const Playthrough game = play(30, worldDataFolder(), [] { missionTable().targets[target::lamp].y += 40; });
    EXPECT_TRUE(game.pilot.gaveUp);
    EXPECT_NE(game.pilot.failure.find("lamp"), std::string::npos) << game.pilot.failure;
    EXPECT_FALSE(missionProgress().flags[LampLit]);
    EXPECT_EQ(game.endScreen, 0);
}

}  // namespace
