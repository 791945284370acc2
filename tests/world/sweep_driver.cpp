// The driving sweep's drives: places from the collision set, the seeded keys,
// the fall and trap watches and the player's way out. Depends on
// sweep_driver.h, the route driver's start-up, the collision set, the car
// motion, the car placement and the world's layout numbers.
#include "tests/world/sweep_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>

#include "collision/collision.h"
#include "gameplay/car_motion.h"
#include "gameplay/game_state.h"
#include "platform/platform.h"
#include "shell/game_loop.h"
#include "tests/support/car_placement.h"
#include "tests/world/route_driver.h"
#include "tools/datagen/world/layout.h"

namespace sweep {

namespace {

// --- The collision set, read as columns ------------------------------------------

struct Layer {
    double height;
    bool up;
};

// Every surface of the collision set over (x, z), as the ground query sees them.
std::vector<Layer> column(double x, double z) {
    std::vector<Layer> layers;
    const CollisionMesh& mesh = collisionSet().meshes[collisionRegionFor(x, z)];
    auto consider = [&](int t) {
        const TriangleBounds& b = mesh.triangleBounds[t];
        if (!(b.minX < x && x < b.maxX && b.minZ < z && z < b.maxZ)) return;
        const double h = triangleHeightAt(mesh, t, x, z);
        if (h != noSurfaceBelow) layers.push_back({h, mesh.facesUp[t]});
    };
    if (mesh.grid.columns == 0) {
        for (int t = 0; t < mesh.triangleCount; ++t) consider(t);
    } else {
        const int cell = triangleGridCell(mesh.grid, x, z);
        for (int32_t i = mesh.grid.cellStart[cell]; i < mesh.grid.cellStart[cell + 1]; ++i)
            consider(mesh.grid.cellTriangles[i]);
    }
    return layers;
}

// The bedrock deep in the ground is no place to stand.
bool standable(const Layer& l) { return l.up && l.height > layout::groundBottom + 3; }

// The lowest surface above y, or nullptr.
const Layer* nearestAbove(const std::vector<Layer>& layers, double y) {
    const Layer* best = nullptr;
    for (const Layer& l : layers)
        if (l.height > y && (!best || l.height < best->height)) best = &l;
    return best;
}

double highestUpBelow(const std::vector<Layer>& layers, double limit) {
    double best = noSurfaceBelow;
    for (const Layer& l : layers)
        if (l.up && l.height < limit) best = std::max(best, l.height);
    return best;
}

constexpr double carClearance = 9.0;

// The six probe points of the car at (x, z, heading): FL, FR, RL, RR, left side, right side.
std::array<AxlePoint, 6> probePoints(double x, double z, double heading) {
    const ProbeOffsets o = probeOffsets(static_cast<float>(heading));
    const AxlePoint off[6] = {o.frontLeft, o.frontRight, o.rearLeft, o.rearRight, o.leftSide, o.rightSide};
    std::array<AxlePoint, 6> p{};
    for (int k = 0; k < 6; ++k) p[k] = {x + off[k].x, z + off[k].z};
    return p;
}

bool near(double a, double b, double tolerance) { return std::abs(a - b) < tolerance; }

bool inRect(double x, double z, double x0, double x1, double z0, double z1) {
    return x > x0 && x < x1 && z > z0 && z < z1;
}

AreaClass classify(double x, double z, double ground, bool sloped) {
    using namespace layout;
    if (z < roomBack) return AreaClass::TvWorld;
    if (sloped) return AreaClass::Slope;
    if (near(ground, floorY, 0.3)) return AreaClass::Floor;
    if (near(ground, pitY, 0.3) || near(ground, deepPitY, 0.3)) return AreaClass::Pit;
    if (near(ground, podiumY, 0.3) && (x < podiumEdgeX || (x < podiumFrontEdgeX && z > podiumFrontBackZ)))
        return AreaClass::Podium;
    return AreaClass::High;
}

std::string describePlace(const Place& p) {
    std::ostringstream s;
    s << p.area << " at (" << p.x << ", " << p.z << ") heading " << p.heading << " on ground " << p.ground;
    return s.str();
}

// --- Keys -----------------------------------------------------------------------

// A player's wiggle: W or S (or neither) held for spans of a fraction of a
// second to a few seconds, A or D (or neither) over spans of their own, now
// and then the brake.
struct Wiggle {
    std::mt19937 random;
    double axisUntil = 0, steerUntil = 0, brakeUntil = 0;
    int axisKey = 0, steerKey = 0;
    bool brake = false;

    explicit Wiggle(std::uint32_t seed) : random(seed) {}

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }

    void update(double now) {
        if (now >= axisUntil) {
            const double r = uniform(0, 1);
            axisKey = r < 0.58 ? 'W' : r < 0.9 ? 'S' : 0;
            axisUntil = now + uniform(0.3, 4.0);
        }
        if (now >= steerUntil) {
            const double r = uniform(0, 1);
            steerKey = r < 0.35 ? 'A' : r < 0.7 ? 'D' : 0;
            steerUntil = now + uniform(0.15, 2.5);
        }
        if (now >= brakeUntil) {
            brake = uniform(0, 1) < 0.08;
            brakeUntil = now + uniform(0.2, 1.2);
        }
    }
};

// Keys are scheduled in short chunks, so what a drive does next can change
// at every chunk's start (the way out after a hold).
constexpr double chunk = 0.25;

void holdChunk(GameHarness& game, std::initializer_list<int> keys, double from, double to) {
    for (int k : keys)
        if (k) game.hold(k, from, to);
}

// A close-up (the radio, the record player) stops the car until Tab is pressed,
// as the player would do.
void leaveCloseUp(GameHarness& game) {
    if (game.camera().closeUp) game.press(platform::KeyTab, game.now());
}

struct Centre {
    double x, z, ground;
};

Centre carCentre(const CarState& car, double x, double z, double heading) {
    const auto p = probePoints(x, z, heading);
    const double cx = (p[0].x + p[1].x + p[2].x + p[3].x) / 4, cz = (p[0].z + p[1].z + p[2].z + p[3].z) / 4;
    return {cx, cz, (car.wheelHeights[FrontLeft] + car.wheelHeights[RearLeft]) / 2.0 - tuning::probeOffset};
}

// --- The fall watch ------------------------------------------------------------

struct FallWatch {
    std::array<double, 4> previous{};  // each wheel's ground point last frame
    bool havePrevious = false;
    double insideSince = -1;  // when the body's centre went into a solid
    int fallOutResets = 0;
    // The world behind the television has no walls: its road's edges are
    // holes, and the game's fall-out rule puts a car that drops off back.
    bool inTvWorld = false;
    // The last fall found took the car under a floor (rather than into a
    // solid at its own level or through a wall).
    bool underFloor = false;

    static bool beyondWalls(double x, double z, double tolerance) {
        using namespace layout;
        return x < roomLeft - tolerance || x > roomRight + tolerance || z > roomFront + tolerance ||
               z < roomBack - tolerance;
    }

    // Checks the frame just run; the car's heights belong to where it stood
    // when the frame's probes ran (x, z, heading before the frame). Returns a
    // description of a fall, or an empty string.
    std::string check(GameHarness& game, double x, double z, double heading) {
        using namespace layout;
        const CarState& car = game.car();
        const double movedX = car.x - x, movedZ = car.z - z;
        if (movedX * movedX + movedZ * movedZ > 12.0 * 12.0) {
            // The game put the car elsewhere: a task's teleport, or the fall-out rule.
            if (near(car.x, 0, 1e-3) && near(car.z, -15, 1e-3)) ++fallOutResets;
            inTvWorld = car.z < roomBack - 20;
            havePrevious = false;
            insideSince = -1;
            return "";
        }
        const auto p = probePoints(x, z, heading);
        std::ostringstream out;
        const char* wheelNames[4] = {"front-left", "front-right", "rear-left", "rear-right"};
        for (int k = 0; k < 4; ++k) {
            const double g = car.wheelHeights[k] - tuning::probeOffset;
            // Down on the bedrock, deep under every floor of the room: the wheel
            // went through a floor, whatever let it.
            if (!inTvWorld && g < groundBottom + 2.5 && g > groundBottom - 5) {
                out << "under the floor: the " << wheelNames[k] << " wheel down on the bedrock at (" << p[k].x << ", "
                    << p[k].z << ")";
                underFloor = true;
                return out.str();
            }
            if (havePrevious) {
                // A wheel that went down through a floor under it: the floor was
                // there above the wheel's last height and is now more than a
                // unit above it (the probe did not find it).
                for (const Layer& l : column(p[k].x, p[k].z))
                    if (l.up && l.height < previous[k] + 0.1 && l.height > g + 1.0) {
                        out << "under the floor: the " << wheelNames[k] << " wheel sank through the surface at "
                            << l.height << " to ground " << g << " at (" << p[k].x << ", " << p[k].z << ")";
                        underFloor = true;
                        return out.str();
                    }
            }
            previous[k] = g;
            if (!inTvWorld && beyondWalls(p[k].x, p[k].z, 7.7)) {
                out << wheelNames[k] << " wheel beyond the room's walls at (" << p[k].x << ", " << p[k].z << ")";
                return out.str();
            }
        }
        havePrevious = true;
        const Centre c = carCentre(car, x, z, heading);
        if (!inTvWorld && beyondWalls(c.x, c.z, 1.0)) {
            out << "the body's centre beyond the room's walls at (" << c.x << ", " << c.z << ")";
            return out.str();
        }
        // Inside a solid: the nearest surface over the body's centre faces up
        // (a floor or a top seen from below) well above it; for a moment at a
        // wall's face that is the game's way of meeting walls.
        // A car tipping over an edge has its centre below the edge's corner
        // while its wheels stand on either side: the centre counts only with
        // two wheels inside as well.
        bool wheelInside[4];
        for (int k = 0; k < 4; ++k) {
            const double g = car.wheelHeights[k] - tuning::probeOffset;
            const Layer* over = nearestAbove(column(p[k].x, p[k].z), g + 0.05);
            wheelInside[k] = over && over->up && over->height > g + 2.0;
        }
        const bool axleInside = (wheelInside[0] && wheelInside[1]) || (wheelInside[2] && wheelInside[3]);
        const auto layers = column(c.x, c.z);
        const Layer* above = nearestAbove(layers, c.ground + 0.05);
        if (axleInside && above && above->up && above->height > c.ground + 2.0) {
            if (insideSince < 0) insideSince = game.now();
            if (game.now() - insideSince >= 0.3) {
                out << "the body's centre inside a solid at (" << c.x << ", " << c.z << ") ground " << c.ground
                    << ", under the surface at " << above->height << " for " << game.now() - insideSince
                    << " s, with the " << (wheelInside[0] && wheelInside[1] ? "front" : "rear") << " wheels";
                return out.str();
            }
        } else {
            insideSince = -1;
        }
        return "";
    }
};

// Frames until the clock reaches `until`, each checked; stops at a fall.
std::string runChecked(GameHarness& game, FallWatch& watch, double until, int& frameOfFall) {
    while (game.now() < until) {
        const CarState& car = game.car();
        const double x = car.x, z = car.z, heading = car.heading;
        game.frame();
        static const bool trace = std::getenv("ROOMDRIVE_SWEEP_TRACE") != nullptr;
        if (trace) {
            const CarState& c = game.car();
            std::fprintf(stderr, "frame %d t %.3f pos %.3f %.3f h %.2f speed %d wheels %.2f %.2f %.2f %.2f latch %d\n",
                         game.framesRun(), game.now(), c.x, c.z, c.heading, c.speed, c.wheelHeights[0],
                         c.wheelHeights[1], c.wheelHeights[2], c.wheelHeights[3], frameLoop().contactSoundLatch);
        }
        const std::string fall = watch.check(game, x, z, heading);
        if (!fall.empty()) {
            frameOfFall = game.framesRun();
            return fall;
        }
    }
    return "";
}

double distance(double ax, double az, double bx, double bz) { return std::hypot(ax - bx, az - bz); }

}  // namespace

const char* areaClassName(AreaClass c) {
    switch (c) {
    case AreaClass::Floor: return "floor";
    case AreaClass::Pit: return "pit";
    case AreaClass::Podium: return "podium";
    case AreaClass::Slope: return "ramps and tracks";
    case AreaClass::High: return "furniture tops";
    case AreaClass::TvWorld: return "TV world";
    default: return "?";
    }
}

std::string areaName(double x, double z, double ground, bool sloped) {
    using namespace layout;
    if (z < roomBack) return "TV world";
    if (sloped) {
        if (inRect(x, z, -50, climbFootX + 2, climbZ0 - 25, climbZ1 + 2) && ground > podiumY + 0.5)
            return "climb track";
        if (inRect(x, z, pitRampX0, pitRampX1, pitRampZ0, pitZ1)) return "pit ramp";
        if (inRect(x, z, deepRampX0, deepRampX1, deepRampZ0, deepZ0)) return "deep ramp";
        if (inRect(x, z, podiumFrontEdgeX, rampAX1, rampAZ0, rampAZ1)) return "podium front ramp";
        if (inRect(x, z, podiumEdgeX, rampBX1, rampBZ0, rampBZ1)) return "podium back ramp";
        if (inRect(x, z, radioRampX0, radioRampX1, radioRampZ0, radioRampZ1)) return "radio ramp";
        if (z < -150 && z > -270 && x > 80 && ground > pitY) return "jump track";
        if (inRect(x, z, pitX0, pitX1, pitZ0, pitZ1)) return "jump track";
        return "ramp";
    }
    if (near(ground, floorY, 0.3)) return "floor";
    if (near(ground, pitY, 0.3)) return "pit";
    if (near(ground, deepPitY, 0.3)) return "deep pit corner";
    if (near(ground, bookcaseTop, 0.3)) return "bookcase top";
    if (near(ground, radioShelfY, 0.3)) return "radio shelf";
    if (near(ground, sideboardTop, 0.3)) return "sideboard";
    if (near(ground, 24.0, 0.3)) return "low table";
    if (near(ground, 46.5, 0.3)) return "desk";
    if (ground > 21.5 && ground < 37 && x < -31 && z < -150) return "bed";
    if (near(ground, 21.0, 0.3)) return "book stack L";
    if (near(ground, 12.09, 0.1)) return "book stack E";
    if (near(ground, shoeboxTop, 0.05)) return "shoebox";
    if (near(ground, podiumY, 0.3)) {
        if (inRect(x, z, crateX0, crateX1, sideboardFrontZ, crateZ1)) return "crate";
        return "podium";
    }
    std::ostringstream s;
    s << "top at " << ground;
    return s.str();
}

bool randomPlace(std::uint32_t& seed, AreaClass wanted, Place& place, const Area& area) {
    using namespace layout;
    std::mt19937 random(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    bool found = false;
    for (int attempt = 0; attempt < 20000 && !found; ++attempt) {
        double x, z;
        if (area.set) {
            x = uniform(area.x0, area.x1);
            z = uniform(area.z0, area.z1);
        } else if (wanted == AreaClass::TvWorld) {
            x = uniform(tvWorldRoadX0, tvWorldRoadX1);
            z = uniform(tvWorldRoadZ0 + 8, tvWorldRoadZ1);
        } else {
            x = uniform(roomLeft, roomRight);
            z = uniform(roomBack, roomFront);
        }
        const double heading = uniform(0, 360);
        std::vector<Layer> here;
        for (const Layer& l : column(x, z))
            if (standable(l)) here.push_back(l);
        if (here.empty()) continue;
        const double level = here[std::uniform_int_distribution<size_t>(0, here.size() - 1)(random)].height;
        const auto points = probePoints(x, z, heading);
        std::array<double, 6> ground{};
        bool ok = true;
        for (int k = 0; k < 6 && ok; ++k) {
            const auto layers = column(points[k].x, points[k].z);
            // The surface under this point nearest the car's level, within what a slope gives over a car's length.
            double best = noSurfaceBelow;
            for (const Layer& l : layers)
                if (standable(l) && std::abs(l.height - level) < 6.5 &&
                    (best == noSurfaceBelow || std::abs(l.height - level) < std::abs(best - level)))
                    best = l.height;
            if (best == noSurfaceBelow) {
                ok = false;
                break;
            }
            // Headroom: nothing over the point that the car would meet as a wall or scrape under.
            const Layer* above = nearestAbove(layers, best + 0.05);
            if (above && (above->up || above->height < best + carClearance)) ok = false;
            ground[k] = best;
        }
        if (!ok) continue;
        // Each axle stands level across (the car never rolls), and the sides between.
        if (!near(ground[0], ground[1], 0.6) || !near(ground[2], ground[3], 0.6)) continue;
        if (!near(ground[2], level, 1e-9)) continue;
        const bool sloped = !near(ground[0], ground[2], 0.5);
        if (!area.set && classify(x, z, level, sloped) != wanted) continue;
        // The placement puts each wheel on the highest surface under one limit;
        // that must be the surface chosen for it.
        const double limit = *std::max_element(ground.begin(), ground.begin() + 4) + 0.5;
        for (int k = 0; k < 4 && ok; ++k)
            if (!near(highestUpBelow(column(points[k].x, points[k].z), limit), ground[k], 1e-9)) ok = false;
        if (!ok) continue;
        place = {x, z, heading, level, areaName(x, z, level, sloped)};
        found = true;
    }
    seed = random();
    return found;
}

const std::vector<FrameProfile>& frameProfiles() {
    static const std::vector<FrameProfile> profiles = {
        {15, "15"}, {30, "30"}, {41.3, "41.3"}, {60, "60"}, {144, "144"}, {0, "uneven"},
    };
    return profiles;
}

void settleAt(GameHarness& game, const Place& place) {
    const auto points = probePoints(place.x, place.z, place.heading);
    double limit = place.ground;
    for (int k = 0; k < 4; ++k) {
        const auto layers = column(points[k].x, points[k].z);
        double best = noSurfaceBelow;
        for (const Layer& l : layers)
            if (standable(l) && std::abs(l.height - place.ground) < 6.5 &&
                (best == noSurfaceBelow || std::abs(l.height - place.ground) < std::abs(best - place.ground)))
                best = l.height;
        if (best != noSurfaceBelow) limit = std::max(limit, best);
    }
    placeCarOnGround(place.x, place.z, place.heading, limit + 0.5, place.ground);
    while (game.state().timing.calibrating) game.frame();
    placeCarOnGround(place.x, place.z, place.heading, limit + 0.5, place.ground);
    for (int i = 0; i < 3; ++i) game.frame();
}

namespace {

// The way out in chunks, so it can stop soon after the car is free; every
// frame is watched for falls when a watch is given.
bool wayOutWatched(GameHarness& game, double seconds, FallWatch* watch, std::string& fall) {
    const CarState& car = game.car();
    const Centre start = carCentre(car, car.x, car.z, car.heading);
    const int steps[4][2] = {{'S', 'A'}, {'S', 'D'}, {'W', 'A'}, {'W', 'D'}};
    for (const auto& keys : steps) {
        const double end = game.now() + seconds / 4;
        while (game.now() < end - 1e-9) {
            const double now = game.now(), until = std::min(end, now + chunk);
            holdChunk(game, {keys[0], keys[1]}, now, until);
            leaveCloseUp(game);
            if (watch) {
                int frameOfFall = -1;
                fall = runChecked(game, *watch, until, frameOfFall);
                if (!fall.empty()) return false;
            } else {
                game.runUntil(until);
            }
            const Centre c = carCentre(car, car.x, car.z, car.heading);
            if (distance(c.x, c.z, start.x, start.z) > freeDistance) return true;
        }
    }
    return false;
}

}  // namespace

bool wayOut(GameHarness& game, double seconds) {
    std::string fall;
    return wayOutWatched(game, seconds, nullptr, fall);
}

namespace {

std::unique_ptr<GameHarness> startHarness(const std::string& dataFolder, double framesPerSecond, std::uint32_t seed) {
    auto game = std::make_unique<GameHarness>(framesPerSecond > 0 ? framesPerSecond : 41.3);
    if (framesPerSecond <= 0) {
        UnevenFrames profile;
        profile.seed = seed;
        auto lengths = std::make_shared<std::vector<double>>(unevenFrameLengths(profile, 4096));
        game->setFrameLengths([lengths](int frame) { return (*lengths)[frame % lengths->size()]; });
    }
    startInWorld(*game, dataFolder);
    return game;
}

}  // namespace

DriveOutcome drive(const std::string& dataFolder, const DrivePlan& plan) {
    DriveOutcome outcome;
    auto game = startHarness(dataFolder, plan.profile.framesPerSecond, plan.seed);
    settleAt(*game, plan.place);
    {
        // The glasses are drawn only and pushed by the glass task's boxes; a car
        // put down touching one is where no car can stand (it pushes the glass).
        const CarState& car = game->car();
        const auto p = probePoints(car.x, car.z, car.heading);
        for (int k = 0; k < 6; ++k)
            for (const PushBox& box : collisionSet().pushBoxes)
                if (p[k].x > box.min[0] - 2 && p[k].x < box.max[0] + 2 && p[k].z > box.min[2] - 2 &&
                    p[k].z < box.max[2] + 2) {
                    outcome.skipped = true;
                    return outcome;
                }
    }

    FallWatch watch;
    watch.inTvWorld = plan.place.z < layout::roomBack;
    Wiggle keys(plan.seed);
    const CarState& car = game->car();
    auto where = [&](int frame) {
        std::ostringstream s;
        s << "seed " << plan.seed << ", " << plan.profile.name << " frames per second, start "
          << describePlace(plan.place) << "; at frame " << frame << " (" << game->now() << " s) the car is at ("
          << car.x << ", " << car.z << ") heading " << car.heading << ", wheel heights " << car.wheelHeights[0] << " / "
          << car.wheelHeights[2] << ", speed " << car.speed;
        return s.str();
    };

    // The hold watch: one sample per chunk, the car's centre and whether W or S was held.
    struct Sample {
        double x, z;
        bool pushing;
    };
    std::vector<Sample> samples;
    constexpr int holdChunks = 12;  // three seconds
    constexpr double holdDistance = 1.5;

    const double end = game->now() + plan.seconds;
    while (game->now() < end) {
        const double now = game->now();
        keys.update(now);
        holdChunk(*game, {keys.axisKey, keys.steerKey, keys.brake ? ' ' : 0}, now, now + chunk);
        const bool inCloseUp = game->camera().closeUp;
        leaveCloseUp(*game);
        int frameOfFall = -1;
        const std::string fall = runChecked(*game, watch, now + chunk, frameOfFall);
        if (!fall.empty()) {
            outcome.finding = Finding::Fall;
            outcome.underFloor = watch.underFloor;
            outcome.frameOfFinding = frameOfFall;
            outcome.report = "fall: " + fall + "; " + where(frameOfFall);
            break;
        }
        const Centre c = carCentre(car, car.x, car.z, car.heading);
        samples.push_back({c.x, c.z, keys.axisKey != 0 && !keys.brake && !inCloseUp});
        if (static_cast<int>(samples.size()) < holdChunks) continue;
        const size_t first = samples.size() - holdChunks;
        bool held = true;
        double moved = 0;
        for (size_t i = first; i < samples.size(); ++i) {
            held = held && samples[i].pushing;
            moved = std::max(moved, distance(samples[i].x, samples[i].z, samples[first].x, samples[first].z));
        }
        if (!held || moved >= holdDistance) continue;
        // Held: the player's way out, from where the car stands.
        const double trapX = car.x, trapZ = car.z, trapHeading = car.heading;
        const double trapGround = car.wheelHeights[RearLeft] - tuning::probeOffset;
        const int trapFrame = game->framesRun();
        const std::string heldAt = where(trapFrame);
        std::string fallOnTheWay;
        const bool freed = wayOutWatched(*game, 10.0, &watch, fallOnTheWay);
        if (!fallOnTheWay.empty()) {
            outcome.finding = Finding::Fall;
            outcome.underFloor = watch.underFloor;
            outcome.frameOfFinding = game->framesRun();
            outcome.report = "fall on the way out of a hold: " + fallOnTheWay + "; " + where(outcome.frameOfFinding);
            break;
        }
        if (freed) {
            ++outcome.holdsEscaped;
            samples.clear();
            continue;
        }
        outcome.finding = Finding::Trap;
        outcome.frameOfFinding = trapFrame;
        outcome.trapX = trapX;
        outcome.trapZ = trapZ;
        outcome.trapHeading = trapHeading;
        outcome.trapGround = trapGround;
        outcome.report =
            "trap: W or S held for 3 s moved the car less than 1.5 units, and backing out and driving "
            "out steering each way for 10 s did not free it; " +
            heldAt;
        break;
    }
    outcome.frames = game->framesRun();
    return outcome;
}

TrapCheck checkWayOut(const std::string& dataFolder, const Place& place, double framesPerSecond, int heldKey,
                      int steerKey, double pushSeconds) {
    TrapCheck check;
    auto game = startHarness(dataFolder, framesPerSecond, 7);
    settleAt(*game, place);
    const double from = game->now();
    game->hold(heldKey, from, from + pushSeconds);
    if (steerKey) game->hold(steerKey, from, from + pushSeconds);
    FallWatch watch;
    int frameOfFall = -1;
    std::string fall = runChecked(*game, watch, from + pushSeconds, frameOfFall);
    const CarState& car = game->car();
    std::ostringstream s;
    s << describePlace(place) << " at " << framesPerSecond << " frames per second: after " << pushSeconds
      << " s the car is at (" << car.x << ", " << car.z << ") heading " << car.heading;
    if (!fall.empty()) {
        check.report = "fall: " + fall + "; " + s.str();
        return check;
    }
    check.freed = wayOutWatched(*game, 10.0, &watch, fall);
    if (!fall.empty()) {
        check.freed = false;
        s << "; on the way out, fall: " << fall;
    }
    s << "; after the way out at (" << car.x << ", " << car.z << ")";
    check.report = s.str();
    return check;
}

Tally sweepRun(const std::string& dataFolder, const FrameProfile& profile, int count, std::uint32_t seed,
               double seconds, const Area& area) {
    Tally tally;
    // The places are drawn from the collision set before each drive's harness loads its own.
    loadCollisionSet(collisionSet(), dataFolder);
    std::uint32_t random = seed;
    const int classes = static_cast<int>(AreaClass::Count);
    for (int i = 0; i < count; ++i) {
        // The TV world is small and simple: one drive in twelve.
        AreaClass c = static_cast<AreaClass>(i % (classes - 1));
        if (i % 12 == 11) c = AreaClass::TvWorld;
        DrivePlan plan;
        plan.place = Place{};
        if (!randomPlace(random, c, plan.place, area)) continue;
        plan.seed = random;
        random = random * 1664525u + 1013904223u;
        plan.profile = profile;
        plan.seconds = seconds;
        const DriveOutcome out = drive(dataFolder, plan);
        if (out.skipped) {
            ++tally.skipped;
            continue;
        }
        ++tally.drives;
        tally.frames += out.frames;
        tally.holdsEscaped += out.holdsEscaped;
        if (out.finding == Finding::Trap) ++tally.traps;
        if (out.finding == Finding::Fall) ++tally.falls;
        if (out.finding == Finding::Fall && out.underFloor) {
            ++tally.underFloor;
            tally.underFloorReports.push_back(out.report);
        }
        if (out.finding != Finding::None) tally.reports.push_back(out.report);
    }
    return tally;
}

}  // namespace sweep
