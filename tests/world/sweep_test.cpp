// The driving sweep: short drives with a player's random keys from random
// places all over the room, at six frame profiles, must never drop the car
// out of the room (through a floor, into a solid, beyond the walls) nor hold
// it where a player's way out does not free it. And the places where a car
// was found held are driven into on purpose: the way out must free it there.
//
// The CTest run drives a few dozen drives per frame profile. A longer run by
// hand: ROOMDRIVE_SWEEP_DRIVES=N (drives per profile) and, for other places
// and keys, ROOMDRIVE_SWEEP_SEED=S; it prints its figures per profile.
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

class DrivingSweep : public testing::TestWithParam<FrameProfile> {};

TEST_P(DrivingSweep, NoFallAndNoTrap) {
    const std::string& folder = worldDataFolder();
    ASSERT_FALSE(folder.empty()) << "the generator failed";
    const int drives = envInt("ROOMDRIVE_SWEEP_DRIVES", ctestDrives);
    const std::uint32_t seed = static_cast<std::uint32_t>(envInt("ROOMDRIVE_SWEEP_SEED", 2027)) * 7919u +
                               static_cast<std::uint32_t>(GetParam().framesPerSecond * 10);
    const std::clock_t cpu0 = std::clock();
    // The game's own console lines (frame rates) would bury the figures.
    std::cout.flush();
    std::fflush(stdout);
    const int saved = dup(1), devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    const Tally t = sweepRun(folder, GetParam(), drives, seed);
    std::cout.flush();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(devnull);
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    std::cout << "sweep " << GetParam().name << " frames per second: " << t.drives << " drives, " << t.frames
              << " frames, " << t.traps << " traps, " << t.falls << " falls, " << t.holdsEscaped
              << " holds the way out freed, " << cpu << " CPU s\n";
    for (const std::string& r : t.reports) ADD_FAILURE() << r;
    EXPECT_GE(t.drives, drives * 9 / 10) << "too few start places found";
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
    {"placeholder", {30, -10, 90, 10, "podium"}, 'W', 0, 41.3},
};

class TrapTable : public testing::TestWithParam<TrapCase> {};

TEST_P(TrapTable, TheWayOutFreesTheCar) {
    const std::string& folder = worldDataFolder();
    ASSERT_FALSE(folder.empty()) << "the generator failed";
    const TrapCase& c = GetParam();
    const TrapCheck check = checkWayOut(folder, c.place, c.framesPerSecond, c.key, c.steer, 4.0);
    EXPECT_TRUE(check.freed) << check.report;
}

std::string trapName(const testing::TestParamInfo<TrapCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(World, TrapTable, testing::ValuesIn(trapCases), trapName);

}  // namespace
