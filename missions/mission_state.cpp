// Mission state: the process-wide records of the tasks (their progress, the
// objects they act on, the running animations) and the reset tests use.
// Depends on the missions header.
#include "missions/missions.h"

MissionObjects& missionObjects() {
    static MissionObjects instance;
    return instance;
}

std::vector<ObjectAnimation>& objectAnimations() {
    static std::vector<ObjectAnimation> animations;
    return animations;
}

MissionState& missionState() {
    static MissionState instance;
    return instance;
}

void resetMissions() {
    missionState() = MissionState{};
    missionObjects() = MissionObjects{};
    objectAnimations().clear();
    buildMissionTable();
}
