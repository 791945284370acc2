// Missions: the places in the frame where the tasks act. The tasks themselves
// are not in the game yet; until they are, no target fires.
#include "missions/missions.h"

void buildMissionTable() {}
void findMissionObjects(std::vector<SceneObject>&) {}
void stepObjectAnimations() {}
bool dispatchMissions(double, double, double, double) { return false; }
bool jumpArmed() { return false; }
void pushGlass() {}
void leaveFixture() {}
void clearFixtureSuppression() {}
