// The missions' own inside: the behaviour of every task, called by the
// dispatch. Not included outside missions/ (tests may, to reach a task
// directly).
#pragma once

#include <cstdint>

#include "contract/task_order.h"

struct SceneObject;

// The scene object a role points at, or nullptr when the level lacks it.
SceneObject* missionObject(int index);

// The game clock (seconds).
double missionNow();

// A task is done: its flag is set, its reward row marked (the menu opens to
// show it after the row's delay) and its points added, all from the reward
// table. The second form pays other points than the table's.
void completeTask(MissionFlag task);
void completeTask(MissionFlag task, int32_t points);

void lampSwitch();
// k = 1..4 picks up H, E, L or P; k = 0 is the notebook.
void letterStep(int k);
void radioStep();
void recordStep(double frameFactor);
void pickUpNumber(int k);  // k = 1..3
void deliverNumber();
void cupStep();
void televisionSwitch();
// fromTarget: false for the jump ramp, true for the TV screen and the heart.
bool jumpStep(bool fromTarget);
void bookStep(double frameFactor);
void glassCompletionStep();
