// Radio tuning: while the car stands at the radio the view closes up on it;
// A and D turn the dial, and holding the station band for three seconds tunes
// it in. Depends on the car's driving input, the sound bank, the head-up
// display and the close-up camera.
#include "assets/scene_object.h"
#include "audio/sound_bank.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

namespace {

constexpr int dialLimit = 200;
constexpr int stationLow = -182, stationHigh = -178;  // inclusive
constexpr int nearLow = -189, nearHigh = -171;        // around the station, inclusive
constexpr double tuneHoldTime = 3.0;

void turnDial(MissionState& state) {
    const int input = gameState().car.drivingInput;
    double pointerShift = 0.0;
    SceneObject* dial = missionObject(missionObjects().radioDial);
    if (input == InputLeft && state.dialPosition > -dialLimit) {
        state.dialPosition -= 1;
        if (dial) dial->rotationZ += 2.0;
        pointerShift = 0.02;
    }
    if (input == InputRight && state.dialPosition < dialLimit) {
        state.dialPosition += 1;
        if (dial) dial->rotationZ -= 2.0;
        pointerShift = -0.02;
    }
    if (SceneObject* pointer = missionObject(missionObjects().radioPointer)) pointer->position[2] += pointerShift;
}

void finishTuning(MissionState& state) {
    completeTask(RadioTuned);
    state.radioMode = false;
    endCloseUp();
    hud().fixtureOverlay = FixtureOverlay::None;
    setSoundGain(SoundId::RadioMusic, 0.3f);
    setSoundGain(SoundId::RadioNoise, 0.0f);
}

void onStation(MissionState& state) {
    setSoundGain(SoundId::RadioNoise, 0.0f);
    if (!state.radioMusicStarted) {
        playSound(SoundId::RadioMusic);
        state.radioMusicStarted = true;
    } else {
        setSoundGain(SoundId::RadioMusic, 0.5f);
    }
    const double now = missionNow();
    if (!state.tunedTimerRunning) {
        state.tunedTimerRunning = true;
        state.tunedSince = now;
    } else if (now > state.tunedSince + tuneHoldTime) {
        finishTuning(state);
    }
}

}  // namespace

void radioStep() {
    MissionState& state = missionState();
    state.radioMode = true;
    beginCloseUp(CloseUpKind::Radio, 7.0f, 38.0f, -105.0f, 20.0f, -80.0f);
    setSoundGain(SoundId::RadioNoise, 0.2f);
    hud().missionMenu = false;
    hud().fixtureOverlay = FixtureOverlay::Radio;

    turnDial(state);

    const int dial = state.dialPosition;
    if (dial >= stationLow && dial <= stationHigh) {
        onStation(state);
    } else if (dial >= nearLow && dial <= nearHigh) {
        // Close to the station: only noise, and the three seconds start again.
        setSoundGain(SoundId::RadioNoise, 0.2f);
        state.tunedTimerRunning = false;
        setSoundGain(SoundId::RadioMusic, 0.0f);
    }
    // Further away the gains stay as they were.
}
