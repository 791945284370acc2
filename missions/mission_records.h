// The mission table's records: the trigger cubes in task order, without the
// accessors and the dispatch (missions/missions.h). The renderer includes only
// this, for the debug view's boxes.
#pragma once

#include <array>
#include <string>

#include "contract/task_order.h"

// What a fired target hands its task.
struct TargetVisit {
    double heading;      // the car's, degrees (kept in 0..360)
    double frameFactor;  // taken once at the dispatch's entry
    int argument;        // the target's own: a letter (1..4 H, E, L, P; 0 the notebook) or a number (1..3)
};

// A target's task: it checks its own extra conditions, runs its behaviour
// and returns true to ask for the car to be moved (the jump's teleports).
using TargetTask = bool (*)(const TargetVisit&);

// An invisible, axis-aligned cube; the car's front-axle point entering it
// triggers a task.
struct MissionTarget {
    bool once = true;           // fires on entry (true) or every frame inside (false)
    bool inside = false;        // latch of a `once` target
    bool suppressed = false;    // a continuous target left with Tab stays silent until the car leaves
    float x = 0, y = 0, z = 0;  // minimum corner
    float size = 0;             // edge length on all three axes
    std::string name;
    TargetTask task = nullptr;  // none for the three targets without a task
    int argument = 0;
};

// The targets in the task order's index order (contract/task_order.h).
struct MissionTable {
    std::array<MissionTarget, missionTargetCount> targets;
};
