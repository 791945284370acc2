// The driving sweep: short drives from seeded random places of the room with
// seeded random keys, the way a player wiggles, on the real frame loop
// (headless, on the virtual clock) in the generated world. Each drive watches
// for two faults the route proofs cannot see off their routes:
//   - a fall out of the room: a wheel that sinks through a floor, the body's
//     centre inside a solid (under a floor, in a piece of furniture) or a part
//     of the car beyond the room's walls; where the car drops into a hole
//     (the TV world's road has open edges) the game's own fall-out rule puts
//     it back, and that is no fault;
//   - a trap: W or S held for seconds while the car stays where it is, and a
//     player's way out (back out steering each way, then forward steering each
//     way, ten seconds in all) does not free it.
//
// Depends on the game harness, the collision set, the car motion, the car
// placement, the missions' records and the world's layout numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/game_harness.h"

namespace sweep {

// Where a drive starts: the car's reference point (rear-left wheel), heading
// and the surface under it, and what part of the room that is.
struct Place {
    double x = 0, z = 0, heading = 0;
    double ground = 0;  // the surface under the rear-left wheel
    std::string area;   // "floor", "pit", "ramp or track", "bookcase top", ...
};

// The kinds of start place the sweep spreads its drives over, so small areas
// (tables, the bed, the bookcase tops) get their share.
enum class AreaClass { Floor, Pit, Podium, Slope, High, TvWorld, Count };
const char* areaClassName(AreaClass c);

// A random place of the given class where the car stands on its four wheels
// (every probe point over up-facing ground at about the car's level, no wheel
// under another surface lower than the car is tall). The collision set must
// be loaded. Returns false when none was found in many tries.
// A rectangle of the floor plan to draw places from instead (for a close look
// at one spot); places of every class inside it are taken.
struct Area {
    double x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    bool set = false;
};
bool randomPlace(std::uint32_t& random, AreaClass wanted, Place& place, const Area& area = {});

// Names the part of the room a surface at (x, z, ground) belongs to.
std::string areaName(double x, double z, double ground, bool sloped);

// The frame rates of the sweep; 0 stands for the uneven profile.
struct FrameProfile {
    double framesPerSecond;  // 0: uneven frames, seeded by the drive
    const char* name;
};
const std::vector<FrameProfile>& frameProfiles();

struct DrivePlan {
    std::uint32_t seed = 1;
    Place place;
    FrameProfile profile{60, "60"};
    double seconds = 16;  // of wiggling keys, after the car has settled
};

enum class Finding { None, Fall, Trap };

struct DriveOutcome {
    Finding finding = Finding::None;
    std::string report;  // seed, place, heading, frame, what happened
    int frames = 0;
    int frameOfFinding = -1;
    // Where a trap held the car (its reference point and heading then).
    double trapX = 0, trapZ = 0, trapHeading = 0, trapGround = 0;
    int holdsEscaped = 0;     // holds the way out freed the car from
    bool underFloor = false;  // the fall took the car under a floor
    bool skipped = false;     // the place touched a glass: no drive
};

// One drive in a fresh harness started in the world's data folder.
DriveOutcome drive(const std::string& dataFolder, const DrivePlan& plan);

// The player's way out from where the car stands now: S with A, S with D, W
// with A, W with D, two and a half seconds each. True when the car's centre
// gets more than `freeDistance` from where it started.
inline constexpr double freeDistance = 10.0;
bool wayOut(GameHarness& game, double seconds = 10.0);

// A car placed at a place, standing, after the frame timing has calibrated.
void settleAt(GameHarness& game, const Place& place);

// A trap case: the car put at a place (where the sweep, or a player, found it
// held), W held for a while against what holds it, then the way out.
struct TrapCheck {
    bool freed = false;
    std::string report;
};
TrapCheck checkWayOut(const std::string& dataFolder, const Place& place, double framesPerSecond, int heldKey,
                      int steerKey, double pushSeconds);

// Figures of a run of drives.
struct Tally {
    int drives = 0;
    long long frames = 0;
    int traps = 0, falls = 0;
    int holdsEscaped = 0;  // held places the way out freed the car from
    int underFloor = 0;    // falls that took the car under a floor
    int skipped = 0;       // places touching a glass
    std::vector<std::string> reports;
    std::vector<std::string> underFloorReports;
};

// `count` drives at one frame profile, places spread over the area classes,
// everything seeded from `seed`.
Tally sweepRun(const std::string& dataFolder, const FrameProfile& profile, int count, std::uint32_t seed,
               double seconds = 16, const Area& area = {});

}  // namespace sweep
