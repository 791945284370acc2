// Cup: driving into the cup breaks it; a fast hit from the right side earns
// more. Depends on the car state, the sound bank and the task completion.
#include "assets/scene_object.h"
#include "audio/sound_bank.h"
#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"
#include "missions/task_rewards.h"

namespace {

void breakCup() {
    if (SceneObject* whole = missionObject(missionObjects().wholeCup)) whole->visible = false;
    if (SceneObject* broken = missionObject(missionObjects().brokenCup)) broken->visible = true;
}

}  // namespace

void cupStep() {
    if (missionProgress().flags[CupBroken]) return;
    const CarState& car = gameState().car;
    // Both bounds are strict: heading 220 or speed 950 is the slow branch.
    const bool aimedAndFast = car.heading > 140 && car.heading < 220 && car.speed > 950;
    if (aimedAndFast) {
        playSound(SoundId::GlassHit);
        breakCup();
        completeTask(CupBroken);
    } else {
        // The slow knock is quieter, and the glass sound keeps that gain.
        setSoundGain(SoundId::GlassHit, 0.7f);
        playSound(SoundId::GlassHit);
        breakCup();
        completeTask(CupBroken, taskPoints::cupKnocked);
    }
}
