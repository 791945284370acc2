// Mission table: the 21 trigger cubes, each beside the task it runs with that
// task's extra conditions, the trigger test with its latches and the ten
// completion flags. Building it also hands the glass task's push to the car's
// probes. Depends on the missions header, the tasks, the car state and its
// motion.
#include "gameplay/car_motion.h"
#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

MissionTable& missionTable() {
    static MissionTable instance;
    return instance;
}

MissionProgress& missionProgress() {
    static MissionProgress instance;
    return instance;
}

namespace {

bool done(MissionFlag flag) { return missionProgress().flags[flag]; }

// --- The targets' tasks, each with the conditions of its target -------------------

bool lamp(const TargetVisit&) {
    lampSwitch();
    return false;
}

bool letter(const TargetVisit& visit) {
    letterStep(visit.argument);
    return false;
}

bool phone(const TargetVisit&) {
    deliverNumber();
    return false;
}

bool radio(const TargetVisit&) {
    if (!done(RadioTuned)) radioStep();
    return false;
}

bool television(const TargetVisit&) {
    televisionSwitch();
    return false;
}

bool cup(const TargetVisit&) {
    cupStep();
    return false;
}

bool recordPlayer(const TargetVisit& visit) {
    // The record player is only worked facing it.
    if (visit.heading > 200 && visit.heading < 220 && !done(RecordPlayed)) recordStep(visit.frameFactor);
    return false;
}

bool phoneNumber(const TargetVisit& visit) {
    const MissionState& state = missionState();
    const int k = visit.argument;
    // One note at a time, and a delivered note cannot be taken again.
    if (!done(NumbersDelivered) && state.heldNumber == 0 && !state.delivered[k - 1]) pickUpNumber(k);
    return false;
}

bool jumpRamp(const TargetVisit& visit) {
    const CarState& car = gameState().car;
    // The ramp launches only towards the switched-on screen.
    if (done(TvOn) && car.speed > 0 && visit.heading > 0 && visit.heading < 40) jumpStep(false);
    return false;
}

bool televisionScreen(const TargetVisit&) {
    // The screen takes the car only within the window the ramp opened.
    return missionState().tvJumpWindowStart != 0.0 && jumpStep(true);
}

bool heart(const TargetVisit&) { return jumpStep(true); }

bool book(const TargetVisit& visit) {
    bookStep(visit.frameFactor);
    return false;
}

// --- The table ----------------------------------------------------------------------

struct Row {
    target::Index index;
    const char* name;
    bool once;
    float x, y, z, size;
    TargetTask task;  // nullptr: the target fires and latches, nothing else happens
    int argument = 0;
};

constexpr Row rows[missionTargetCount] = {
    {target::lamp, "reached lamp", true, -40, 0, -54.5f, 5, lamp},
    {target::letterH, "reached H", true, 38.5f, -11, -195, 5, letter, 1},
    {target::letterE, "reached E", true, 42.3f, 1.09f, -231, 5, letter, 2},
    {target::letterL, "reached L", true, 1, 10, -229, 5, letter, 3},
    {target::letterP, "reached P", true, 143.75f, 0.94f, -210, 5, letter, 4},
    {target::spotH2, "reached H2", true, 210, -11, -185.5f, 5, nullptr},
    {target::laptop, "reached laptop", true, 60, -11, -217, 22, letter, 0},
    {target::lampB, "reached lamp B", true, 111, -51.5f, -48.5f, 5, nullptr},
    {target::phone, "reached phone", true, -45, -0.5f, -98, 20, phone},
    {target::radio, "reached radio", false, -19, 21, -128.5f, 8, radio},
    {target::glass, "reached glass", true, 11.5f, -0.5f, -103.5f, 9, nullptr},
    {target::tv, "reached tv", true, 130.84f, 39.87f, -219.27f, 5, television},
    {target::cup, "reached cup", true, 81, -10.7f, -182.75f, 7, cup},
    {target::record, "reached lp", false, 200, -12.5f, -85.5f, 7, recordPlayer},
    {target::number1, "phone number 1", true, -32.5f, 57.99f, -124.5f, 5, phoneNumber, 1},
    {target::number2, "phone number 2", true, 60, -35.01f, -109.5f, 5, phoneNumber, 2},
    {target::number3, "phone number 3", true, 215, -10.01f, -246, 5, phoneNumber, 3},
    {target::jump, "reached jump", true, 81, -37.01f, -126.5f, 10, jumpRamp},
    {target::tvJump, "reached tv jump", true, 123, 15, -246, 30, televisionScreen},
    {target::heart, "reached heart", true, 148, 5, -525, 10, heart},
    {target::book, "reached book", true, 186, -13.9f, -125, 17, book},
};

constexpr bool rowsInTaskOrder() {
    for (int i = 0; i < missionTargetCount; ++i)
        if (rows[i].index != i) return false;
    return true;
}
static_assert(rowsInTaskOrder(), "the mission table lists its targets in the task order's index order");

}  // namespace

void buildMissionTable() {
    MissionTable& table = missionTable();
    for (int i = 0; i < missionTargetCount; ++i) {
        const Row& row = rows[i];
        table.targets[i] =
            MissionTarget{row.once, false, false, row.x, row.y, row.z, row.size, row.name, row.task, row.argument};
    }
    missionProgress() = MissionProgress{};
    setGlassPush(pushGlass);
}

namespace {

// Strict on every side: a point on a face of the cube is outside.
bool between(double value, float low, float size) { return value > low && value < low + size; }

}  // namespace

bool targetFires(MissionTarget& target, double x, double y, double z) {
    const bool inside =
        between(x, target.x, target.size) && between(y, target.y, target.size) && between(z, target.z, target.size);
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
