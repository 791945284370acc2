// Fixture close-up: the camera values of the radio and record-player
// close-ups, and leaving them with Tab (the fixture then stays silent until
// the car leaves its cube, or until the Z key puts the car back at the start).
// Depends on the car and camera state, the sound bank and the head-up display.
#include <algorithm>

#include "audio/sound_bank.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "missions/missions.h"

void beginCloseUp(CloseUpKind kind, float dx, float dy, float dz, float pitch, float yaw) {
    GameState& g = gameState();
    const CarState& car = g.car;
    CameraState& camera = g.camera;
    camera.closeUp = true;
    camera.closeUpKind = kind;
    const float wheel = std::max(car.wheelHeights[FrontLeft], car.wheelHeights[RearLeft]);
    camera.closeUpTarget = {car.x - dx, wheel - dy, car.z - dz, 0.0f, -car.heading, pitch, yaw};
    camera.closeUpCurrent = camera.closeUpTarget;
}

void endCloseUp() {
    CameraState& camera = gameState().camera;
    camera.closeUp = false;
    camera.closeUpKind = CloseUpKind::Record;
}

void leaveFixture() {
    MissionState& state = missionState();
    MissionTable& table = missionTable();
    CarState& car = gameState().car;
    if (state.radioMode) {
        table.targets[target::radio].suppressed = true;
        state.radioMode = false;
        car.speed = 0;
    } else if (state.recordMode) {
        table.targets[target::record].suppressed = true;
        state.recordMode = false;
        car.speed = 0;
    }
    endCloseUp();
    hud().fixtureOverlay = FixtureOverlay::None;
    // The radio goes back to its background sound: the station once tuned,
    // faint noise before.
    if (missionProgress().flags[RadioTuned]) {
        setSoundGain(SoundId::RadioMusic, 0.3f);
        setSoundGain(SoundId::RadioNoise, 0.0f);
    } else {
        setSoundGain(SoundId::RadioNoise, 0.1f);
        setSoundGain(SoundId::RadioMusic, 0.0f);
    }
}

void clearFixtureSuppression() {
    MissionTable& table = missionTable();
    table.targets[target::radio].suppressed = false;
    table.targets[target::record].suppressed = false;
}
