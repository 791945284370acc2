// Missions: the trigger cubes, the per-frame dispatch, and the behaviour of
// every task. This is the one header the rest of the game includes.
#pragma once

#include <array>
#include <string>
#include <vector>

struct SceneObject;

// An invisible, axis-aligned cube; the car's front-axle point entering it
// triggers a task.
struct MissionTarget {
    bool once = true;         // fires on entry (true) or every frame inside (false)
    bool inside = false;      // latch of a `once` target
    bool suppressed = false;  // a continuous target left with Tab stays silent until the car leaves
    float x = 0, y = 0, z = 0;  // minimum corner
    float size = 0;           // edge length on all three axes
    std::string name;
};

inline constexpr int missionTargetCount = 21;
inline constexpr int radioTargetIndex = 9;
inline constexpr int recordTargetIndex = 13;

struct MissionTable {
    std::array<MissionTarget, missionTargetCount> targets;
};

MissionTable& missionTable();

void buildMissionTable();
void findMissionObjects(std::vector<SceneObject>& objects);
void stepObjectAnimations();
// Returns true when the car is to be moved (the jump's teleports).
bool dispatchMissions(double x, double y, double z, double heading);
bool jumpArmed();
void pushGlass();
void leaveFixture();
// The Z key: the radio and the record player may be entered again at once.
void clearFixtureSuppression();
