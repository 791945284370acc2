// Jump through the television: the ramp doubles the car's speed for a moment
// and opens a two-second window in which the screen takes the car into the
// world behind it; the heart there brings it back. Depends on the car motion's
// boost, the task completion and the dispatch's timers.
#include "gameplay/car_motion.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

bool jumpStep(bool fromTarget) {
    MissionState& state = missionState();
    MissionProgress& progress = missionProgress();
    if (state.jumpArmed) {
        // Back out of the world behind the screen; the trip pays once.
        if (!progress.flags[JumpDone]) completeTask(JumpDone);
        state.jumpArmed = false;
        return true;
    }
    if (fromTarget) {
        state.jumpArmed = true;
        return true;
    }
    engageBoost();
    const double now = missionNow();
    state.boostStartTime = now;
    state.tvJumpWindowStart = now;
    return false;
}
