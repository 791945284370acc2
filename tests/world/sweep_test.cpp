// The driving sweep: short drives with a player's random keys from random
// places all over the room, at six frame profiles. In CTest no car may end up
// under a floor; by hand (DISABLED_) no fall of any kind (into a solid, beyond
// the walls) and no trap the player's way out cannot leave. The places where a
// car was found held are driven into on purpose: where the world was mended
// the way out must free it (in CTest); the places still holding it are kept
// by hand (KnownTraps).
//
// A longer run: ROOMDRIVE_SWEEP_DRIVES=N drives a profile; ROOMDRIVE_SWEEP_SEED=S
// for other places and keys; ROOMDRIVE_SWEEP_AREA=x0,x1,z0,z1 draws the places
// from one rectangle; ROOMDRIVE_SWEEP_DATA=FOLDER sweeps another build's world.
// Each profile prints its figures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "tests/world/sweep_driver.h"
#include "tests/world/world_data.h"

namespace {

using namespace sweep;

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Drives per frame profile in the CTest run (each about 16 s of play; about
// 5 CPU seconds a profile here).
constexpr int ctestDrives = 150;

TEST(SweepPlaces, EveryAreaHasPlacesToStartFrom) {
    const std::string& folder = worldDataFolder();
    ASSERT_FALSE(folder.empty()) << "the generator failed";
    GameHarness game(60.0);
    loadCollisionSet(collisionSet(), folder);
    std::uint32_t random = 11;
    for (int c = 0; c < static_cast<int>(AreaClass::Count); ++c) {
        Place place;
        EXPECT_TRUE(randomPlace(random, static_cast<AreaClass>(c), place)) << areaClassName(static_cast<AreaClass>(c));
    }
}

// The data folder: the build's, or ROOMDRIVE_SWEEP_DATA (to sweep another
// build's world with this build's game, for figures before and after a mend).
const std::string& sweepData() {
    static const std::string folder = [] {
        const char* other = std::getenv("ROOMDRIVE_SWEEP_DATA");
        return other && *other ? std::string(other) : worldDataFolder();
    }();
    return folder;
}

Tally sweepProfile(const FrameProfile& profile, int defaultDrives) {
    const int drives = envInt("ROOMDRIVE_SWEEP_DRIVES", defaultDrives);
    const std::uint32_t seed = static_cast<std::uint32_t>(envInt("ROOMDRIVE_SWEEP_SEED", 2027)) * 7919u +
                               static_cast<std::uint32_t>(profile.framesPerSecond * 10);
    Area area;
    if (const char* a = std::getenv("ROOMDRIVE_SWEEP_AREA"))
        area.set = std::sscanf(a, "%lf,%lf,%lf,%lf", &area.x0, &area.x1, &area.z0, &area.z1) == 4;
    const std::clock_t cpu0 = std::clock();
    // The game's own console lines (frame rates) would bury the figures.
    std::cout.flush();
    std::fflush(stdout);
    const int saved = dup(1), devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    const Tally t = sweepRun(sweepData(), profile, drives, seed, 16, area);
    std::cout.flush();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(devnull);
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    std::cout << "sweep " << profile.name << " frames per second: " << t.drives << " drives, " << t.frames
              << " frames, " << t.traps << " traps, " << t.falls << " falls (" << t.underFloor << " under a floor), "
              << t.holdsEscaped << " holds the way out freed, " << t.skipped << " places by a glass skipped, " << cpu
              << " CPU s" << std::endl;
    EXPECT_GE(t.drives, drives * 8 / 10) << "too few start places found";
    return t;
}

class DrivingSweep : public testing::TestWithParam<FrameProfile> {};

// In the CTest run: no car ends up under a floor (a wheel through a floor,
// or down on the bedrock under the room), whatever the keys.
TEST_P(DrivingSweep, NoCarEndsUnderAFloor) {
    ASSERT_FALSE(sweepData().empty()) << "the generator failed";
    const Tally t = sweepProfile(GetParam(), ctestDrives);
    for (const std::string& r : t.underFloorReports) ADD_FAILURE() << r;
}

// By hand (--gtest_also_run_disabled_tests), with every fault: no fall of any
// kind (under a floor, into a solid, beyond the walls) and no trap.
TEST_P(DrivingSweep, DISABLED_NoFallAndNoTrap) {
    ASSERT_FALSE(sweepData().empty()) << "the generator failed";
    const Tally t = sweepProfile(GetParam(), ctestDrives);
    for (const std::string& r : t.reports) ADD_FAILURE() << r;
}

std::string profileName(const testing::TestParamInfo<FrameProfile>& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == '.') c = '_';
    return "at_" + n;
}

INSTANTIATE_TEST_SUITE_P(World, DrivingSweep, testing::ValuesIn(frameProfiles()), profileName);

// Places where a car was held: the car put there at the heading it had, W
// (or S) held into what holds it, then the way out must free it.
struct TrapCase {
    const char* name;
    Place place;
    int key, steer;
    double framesPerSecond;
};

// Mended: the car held here before, and the way out frees it now.
const TrapCase trapCases[] = {
    // Across the deep corner's ramp, facing its side (it ran between two walls).
    {"across_the_deep_ramp", {109.3, -76.9, 77, -33, "deep ramp"}, 'W', 'D', 60},
    {"across_the_deep_ramp_at_15fps", {109.3, -76.9, 77, -33, "deep ramp"}, 'W', 'D', 15},
    // Off the bed's side by the desk (a slot of 3 between them, where the car
    // stood nose down against the drawers with its rear up on the bed).
    {"off_the_bed_by_the_desk", {-40.0, -242.1, 98.6, 31, "bed"}, 'W', 0, 15},
};

// Not mended: places where the sweep or a player found the car held, at the
// heading it had. They are narrow: a concave corner or a lane a few car
// lengths wide, where the car, turned across it, meets a wall ahead and
// another behind before it has room to turn (often with a wheel already over
// the solid's footprint, where every contact reverses it back in). Run by
// hand with --gtest_also_run_disabled_tests.
const TrapCase knownTraps[] = {
    {"pit_corner_by_the_green_ramp", {71.8, -49.0, 180, -22, "pit"}, 'W', 'A', 41.3},
    {"deep_corner_backing_turning_left", {100.6, -41.0, 0, -40, "deep pit corner"}, 'S', 'A', 41.3},
    {"deep_corner_backing_turning_right", {100.6, -41.0, 0, -40, "deep pit corner"}, 'S', 'D', 60},
    {"floor_pocket_by_the_podium_strip", {30.364, -42.492, 303.7, 0, "floor"}, 'W', 'A', 30},
    {"between_sideboard_and_back_wall", {107.51, -253.4, 1.7, 0, "floor"}, 'W', 'D', 41.3},
    {"beside_the_sideboard_right", {162.12, -250.49, 27.1, 0, "floor"}, 'S', 'A', 30},
    {"record_player_and_right_wall", {231.13, -64.16, 232.4, 0, "floor"}, 'S', 'D', 41.3},
    {"under_the_climb_track_by_the_lamp", {-45.04, -24.73, 353.8, 10, "podium"}, 'S', 'A', 60},
    {"beside_the_podium_front_ramp", {81.02, -15.12, 295.0, 0, "floor"}, 'S', 'D', 60},
    {"podium_edge_by_book_stack_e", {37.82, -230.12, 266.2, 0, "floor"}, 'W', 'A', 30},
    {"behind_the_telephone", {-44.33, -98.82, 352.5, 10, "podium"}, 'W', 0, 15},
};
class TrapTable : public testing::TestWithParam<TrapCase> {};

TEST_P(TrapTable, TheWayOutFreesTheCar) {
    const std::string& folder = sweepData();
    ASSERT_FALSE(folder.empty()) << "the generator failed";
    const TrapCase& c = GetParam();
    const TrapCheck check = checkWayOut(folder, c.place, c.framesPerSecond, c.key, c.steer, 4.0);
    EXPECT_TRUE(check.freed) << check.report;
}

std::string trapName(const testing::TestParamInfo<TrapCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(World, TrapTable, testing::ValuesIn(trapCases), trapName);

class KnownTraps : public testing::TestWithParam<TrapCase> {};

TEST_P(KnownTraps, DISABLED_TheWayOutFreesTheCar) {
    const std::string& folder = sweepData();
    ASSERT_FALSE(folder.empty()) << "the generator failed";
    const TrapCase& c = GetParam();
    const TrapCheck check = checkWayOut(folder, c.place, c.framesPerSecond, c.key, c.steer, 4.0);
    EXPECT_TRUE(check.freed) << check.report;
}

INSTANTIATE_TEST_SUITE_P(World, KnownTraps, testing::ValuesIn(knownTraps), trapName);

}  // namespace
