// Book: driving into the loose book topples it (an object animation) and
// slows the car. Depends on the car state and the task completion.
#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

void bookStep(double f) {
    if (missionProgress().flags[BookToppled]) return;
    ObjectAnimation topple;
    topple.toppling = true;
    topple.frameFactor = f;
    topple.object = missionObjects().fallingBook;
    topple.speed = -4.0f;
    objectAnimations().push_back(topple);
    CarState& car = gameState().car;
    car.speed = car.speed / 3;
    completeTask(BookToppled);
}
