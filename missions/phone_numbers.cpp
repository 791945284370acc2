// Phone numbers: three notes are picked up one at a time and delivered to the
// telephone; the third delivery rings it. Depends on the sound bank and the
// head-up display's carried number, score and rewards.
#include "assets/scene_object.h"
#include "audio/sound_bank.h"
#include "gameplay/hud.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

void pickUpNumber(int k) {
    MissionState& state = missionState();
    hud().carriedNumber = k;
    if (SceneObject* note = missionObject(missionObjects().numberNotes[k - 1])) note->visible = false;
    state.heldNumber = k;
}

void deliverNumber() {
    MissionState& state = missionState();
    MissionProgress& progress = missionProgress();
    if (progress.flags[NumbersDelivered] || state.heldNumber == 0) return;
    const int k = state.heldNumber;
    state.delivered[k - 1] = true;
    if (SceneObject* shown = missionObject(missionObjects().deliveredNumbers[k - 1])) shown->visible = true;
    state.heldNumber = 0;
    hud().carriedNumber = -1;
    if (state.delivered[0] && state.delivered[1] && state.delivered[2]) {
        playSound(SoundId::PhoneCall);
        completeTask(NumbersDelivered);
    }
}
