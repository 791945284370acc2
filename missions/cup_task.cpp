// Cup: driving into the cup breaks it; a fast hit from the right side earns
// more. Depends on the car state, the sound bank and the head-up display.
#include "assets/scene_object.h"
#include "audio/sound_bank.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

namespace {

void breakCup() {
    if (SceneObject* whole = missionObject(missionObjects().wholeCup)) whole->visible = false;
    if (SceneObject* broken = missionObject(missionObjects().brokenCup)) broken->visible = true;
}

}  // namespace

void cupStep() {
    MissionProgress& progress = missionProgress();
    if (progress.flags[CupBroken]) return;
    const CarState& car = gameState().car;
    // Both bounds are strict: heading 220 or speed 950 is the slow branch.
    const bool aimedAndFast = car.heading > 140 && car.heading < 220 && car.speed > 950;
    if (aimedAndFast) {
        playSound(SoundId::GlassHit);
        breakCup();
        progress.flags[CupBroken] = true;
        announceReward(8, 0.5);
        addScore(150);
    } else {
        // The slow knock is quieter, and the glass sound keeps that gain.
        setSoundGain(SoundId::GlassHit, 0.7f);
        playSound(SoundId::GlassHit);
        breakCup();
        announceReward(8, 0.5);
        progress.flags[CupBroken] = true;
        addScore(100);
    }
}
