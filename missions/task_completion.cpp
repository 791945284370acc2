// Task completion: what every finished task does in the same way (its flag,
// its reward mark with the menu's delay, its points), read from the reward
// table. Depends on the head-up display's score and rewards.
#include "gameplay/hud.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"
#include "missions/task_rewards.h"

void completeTask(MissionFlag task) { completeTask(task, taskRewards[task].points); }

void completeTask(MissionFlag task, int32_t points) {
    const TaskReward& reward = taskRewards[task];
    missionProgress().flags[task] = true;
    if (reward.row) announceReward(static_cast<int32_t>(*reward.row), reward.delay);
    if (points != 0) addScore(points);
}
