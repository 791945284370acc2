// Missions: the trigger cubes, the per-frame dispatch, and the behaviour of
// every task. This is the one header the rest of the game includes.
#pragma once

#include <vector>

struct SceneObject;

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
