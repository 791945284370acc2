// Television: its switch turns the set on, which also opens the jump through
// the screen. Depends on the car state, the sound bank and the head-up display.
#include "assets/scene_object.h"
#include "audio/sound_bank.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

void televisionSwitch() {
    MissionProgress& progress = missionProgress();
    if (progress.flags[TvOn]) return;
    playSound(SoundId::TvButton);
    if (SceneObject* button = missionObject(missionObjects().televisionSwitch)) button->rotationY -= 180.0;
    if (SceneObject* set = missionObject(missionObjects().television)) set->nextTexture();
    gameState().car.speed = 0;
    progress.flags[TvOn] = true;
    announceReward(7, 0.5);
    addScore(1000);
}
