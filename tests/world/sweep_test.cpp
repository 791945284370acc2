// The driving sweep: short drives with a player's random keys from random
// places all over the room, at six frame profiles, must never drop the car
// out of the room (through a floor, into a solid, beyond the walls) nor hold
// it where a player's way out does not free it. And the places where a car
// was found held are driven into on purpose: the way out must free it there.
//
// The CTest run drives a few dozen drives per frame profile. A longer run by
// hand: ROOMDRIVE_SWEEP_DRIVES=N (drives per profile) and, for other places
// and keys, ROOMDRIVE_SWEEP_SEED=S; it prints its figures per profile.
// ROOMDRIVE_SWEEP_AREA=x0,x1,z0,z1 draws the places from one rectangle only.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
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

// Drives per frame profile in the CTest run (each about 16 s of play).
constexpr int ctestDrives = 36;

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
              << " frames, " << t.traps << " traps, " << t.falls << " falls (" << t.underFloor
              << " under a floor), " << t.holdsEscaped << " holds the way out freed, " << t.skipped
              << " places by a glass skipped, " << cpu << " CPU s" << std::endl;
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

const TrapCase trapCases[] = {
    // Where the pit's floor ran between the green ramp's side and the wall
    // under the podium's front strip: facing the wall, steering towards the ramp.
    // (The ramp reaches the pit's wall now: the car stands on it there.)
    {"pit_corner_by_the_green_ramp", {71.8, -49.0, 180, -4.8, "pit ramp"}, 'W', 'A', 41.3},
    {"pit_corner_by_the_green_ramp_at_15fps", {71.8, -49.0, 180, -4.8, "pit ramp"}, 'W', 'A', 15},
    // The deep corner's left front corner: backing into the corner, turning.
    {"deep_corner_backing_turning_left", {102.6, -49.0, 0, -40, "deep pit corner"}, 'S', 'A', 41.3},
    {"deep_corner_backing_turning_right", {102.6, -49.0, 0, -40, "deep pit corner"}, 'S', 'D', 60},
    {"deep_corner_right_backing_turning", {116.6, -47.0, 20, -40, "deep pit corner"}, 'S', 'D', 30},
    // Across the deep ramp, facing its side.
    {"across_the_deep_ramp", {109.3, -76.9, 77, -33, "deep ramp"}, 'W', 'D', 60},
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

}  // namespace
