// What every task earns: its menu row (the head-up display's reward slot),
// how long after the task the menu opens to show the new mark, and its
// points; and the points some tasks pay along the way. Read by completeTask
// and by the tasks that pay before they are done.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "contract/task_order.h"

struct TaskReward {
    MissionFlag flag;
    std::optional<Task> row;  // none: no reward mark (the jump)
    double delay;             // seconds from the task to the menu opening
    int32_t points;           // 0: nothing is added, and the score does not pulse
};

inline constexpr std::array<TaskReward, missionFlagCount> taskRewards = {{
    {LampLit, Task::Lamp, 0.5, 100},
    {HelpSpelled, Task::Help, 0.7, 2000},
    {RadioTuned, Task::Radio, 0.3, 1000},
    {RecordPlayed, Task::Record, 0.5, 0},  // the record pays per period instead
    {GlassBroken, Task::Glass, 0.1, 117},  // on top of each landing's own points
    {NumbersDelivered, Task::PhoneNumbers, 0.8, 2000},
    {CupBroken, Task::Cup, 0.5, 150},  // the fast, aimed hit; a knock earns less
    {TvOn, Task::Television, 0.5, 1000},
    {JumpDone, std::nullopt, 0.0, 2000},
    {BookToppled, Task::Book, 0.7, 100},
}};

constexpr bool rewardsInFlagOrder() {
    for (int i = 0; i < missionFlagCount; ++i)
        if (taskRewards[i].flag != i) return false;
    return true;
}
static_assert(rewardsInFlagOrder(), "one reward per completion flag, in the flags' order");

// Points paid along the way.
namespace taskPoints {
inline constexpr int32_t glassLanded = 133;   // every glass that lands, the first one before the task's own
inline constexpr int32_t cupKnocked = 100;    // the cup broken by a slow or misaimed knock
inline constexpr int32_t recordPeriod = 200;  // every period held at the right speed
}  // namespace taskPoints
