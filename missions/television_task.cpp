// Television: its switch turns the set on, which also opens the jump through
// the screen. Depends on the car state, the sound bank and the task completion.
#include "assets/scene_object.h"
#include "audio/sound_bank.h"
#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

void televisionSwitch() {
    if (missionProgress().flags[TvOn]) return;
    playSound(SoundId::TvButton);
    if (SceneObject* button = missionObject(missionObjects().televisionSwitch)) button->rotationY -= 180.0;
    if (SceneObject* set = missionObject(missionObjects().television)) set->nextTexture();
    gameState().car.speed = 0;
    completeTask(TvOn);
}
