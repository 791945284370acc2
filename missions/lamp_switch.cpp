// Lamp switch: toggles the desk lamp (LIGHT0's cone and the textures of the
// objects it lights), at most once every two seconds. Depends on the game
// state (the lamp's cone, which the renderer sends), the sound bank and the
// task completion.
#include "assets/scene_object.h"
#include "audio/sound_bank.h"
#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

namespace {

constexpr double lampSwitchPause = 2.0;

// Entry 0 is an object's own (lit) texture, entry 1 its darkened alternative.
// An object without an alternative keeps its only entry.
void showLampLitTextures(bool lit) {
    for (int index : missionObjects().lampLitObjects) {
        SceneObject* object = missionObject(index);
        if (!object) continue;
        object->currentTexture = (lit || object->textureCount < 2) ? 0 : 1;
    }
}

void switchLamp(MissionState& state, bool on, double now) {
    state.lampOn = on;
    state.lampToggleTime = now;
    playSound(SoundId::LampButton);
    showLampLitTextures(on);
    gameState().render.lampSpotCutoff = on ? 180.0f : 5.0f;
    gameState().car.speed = 0;
}

}  // namespace

void lampSwitch() {
    MissionState& state = missionState();
    const double now = missionNow();
    // The car sits on the switch for a while; without the pause it would
    // flicker the lamp on every entry. The first switch also waits two
    // seconds of game clock.
    if (!(now > state.lampToggleTime + lampSwitchPause)) return;
    if (!state.lampOn) {
        switchLamp(state, true, now);
        if (!missionProgress().flags[LampLit]) completeTask(LampLit);
    } else {
        switchLamp(state, false, now);
    }
}
