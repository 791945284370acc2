// Mission table: the 21 trigger cubes, the trigger test with its latches and
// the ten completion flags. Building it also hands the glass task's push to
// the car's probes. Depends on the missions header and the car motion.
#include "gameplay/car_motion.h"
#include "missions/missions.h"

MissionTable& missionTable() {
    static MissionTable instance;
    return instance;
}

MissionProgress& missionProgress() {
    static MissionProgress instance;
    return instance;
}

void buildMissionTable() {
    struct Row {
        const char* name;
        bool once;
        float x, y, z, size;
    };
    // The order matters: several cubes can fire in one frame and are handled
    // in this order, and the Tab and Z keys address the radio and the record
    // player by their index.
    static constexpr Row rows[missionTargetCount] = {
        {"reached lamp", true, -40, 0, -54.5f, 5},
        {"reached H", true, 38.5f, -11, -195, 5},
        {"reached E", true, 42.3f, 1.09f, -231, 5},
        {"reached L", true, 1, 10, -229, 5},
        {"reached P", true, 143.75f, 0.94f, -210, 5},
        {"reached H2", true, 210, -11, -185.5f, 5},
        {"reached laptop", true, 60, -11, -217, 22},
        {"reached lamp B", true, 111, -51.5f, -48.5f, 5},
        {"reached phone", true, -45, -0.5f, -98, 20},
        {"reached radio", false, -19, 21, -128.5f, 8},
        {"reached glass", true, 11.5f, -0.5f, -103.5f, 9},
        {"reached tv", true, 130.84f, 39.87f, -219.27f, 5},
        {"reached cup", true, 81, -10.7f, -182.75f, 7},
        {"reached lp", false, 200, -12.5f, -85.5f, 7},
        {"phone number 1", true, -32.5f, 57.99f, -124.5f, 5},
        {"phone number 2", true, 60, -35.01f, -109.5f, 5},
        {"phone number 3", true, 215, -10.01f, -246, 5},
        {"reached jump", true, 81, -37.01f, -126.5f, 10},
        {"reached tv jump", true, 123, 15, -246, 30},
        {"reached heart", true, 148, 5, -525, 10},
        {"reached book", true, 186, -13.9f, -125, 17},
    };
    MissionTable& table = missionTable();
    for (int i = 0; i < missionTargetCount; ++i) {
        const Row& row = rows[i];
        table.targets[i] = MissionTarget{row.once, false, false, row.x, row.y, row.z, row.size, row.name};
    }
    missionProgress() = MissionProgress{};
    setGlassPush(pushGlass);
}

namespace {

// Strict on every side: a point on a face of the cube is outside.
bool between(double value, float low, float size) { return value > low && value < low + size; }

}  // namespace

bool targetFires(MissionTarget& target, double x, double y, double z) {
    const bool inside = between(x, target.x, target.size) && between(y, target.y, target.size) &&
                        between(z, target.z, target.size);
    if (!inside) {
        // Leaving the cube re-arms a one-shot target and lifts a Tab suppression.
        target.inside = false;
        target.suppressed = false;
        return false;
    }
    if (target.once) {
        if (target.inside) return false;
        target.inside = true;
        return true;
    }
    return !target.suppressed;
}
