// Record player: facing the turntable the view closes up on it; the record's
// speed drifts down and the forward and back keys nudge it, and every two
// seconds held at the right speed earn two counts, ten finishing the task.
// Depends on the sound bank's record pitch, the car's driving input, the
// head-up display, the close-up camera and the object animations.
#include "audio/sound_bank.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"
#include "missions/task_rewards.h"

namespace {

constexpr float recordSpin = -2.0f;                // degrees per frame at the record's own speed
constexpr double slowestControl = 0.1;             // below this only the forward key acts
constexpr double tuneLow = 0.97, tuneHigh = 1.03;  // exclusive
constexpr double tunePeriod = 2.0;
constexpr int countToFinish = 10;

void startSpinning(MissionState& state, double f) {
    ObjectAnimation spin;
    spin.spinning = true;
    spin.frameFactor = f;
    spin.object = missionObjects().record;
    spin.speed = recordSpin;
    objectAnimations().push_back(spin);
    state.recordAnimation = static_cast<int>(objectAnimations().size()) - 1;
}

// nudgeRecordPitch answers the pitch before its change, so recordSpeed is
// always one nudge behind the music.
void driftAndControl(MissionState& state) {
    Hud& h = hud();
    if (state.recordSpeed > slowestControl) {
        h.recordGauge -= 0.002;
        state.recordSpeed = nudgeRecordPitch(-0.003);
    }
    const int input = gameState().car.drivingInput;
    if (input == InputForward) {
        state.recordSpeed = nudgeRecordPitch(0.006);
        h.recordGauge += 0.004;
    } else if (input == InputBack && state.recordSpeed > slowestControl) {
        h.recordGauge -= 0.004;
        state.recordSpeed = nudgeRecordPitch(-0.006);
    }
}

void countTune(MissionState& state) {
    if (!(state.recordSpeed > tuneLow && state.recordSpeed < tuneHigh)) {
        state.recordInTune = false;  // the count stays
        return;
    }
    const double now = missionNow();
    if (!state.recordInTune) {
        state.recordInTune = true;
        state.recordTuneTime = now;
    } else if (now > state.recordTuneTime + tunePeriod) {
        state.recordTuneTime = now;
        state.recordCount += 2;
        addScore(taskPoints::recordPeriod);
    }
}

void finishRecord(MissionState& state, ObjectAnimation* spin, double f) {
    completeTask(RecordPlayed);
    setSoundPitch(SoundId::RecordMusic, 1.0f);
    // The record keeps turning, now at its own speed again.
    if (spin) {
        spin->frameFactor = f;
        spin->spinning = true;
        spin->speed = recordSpin;
    }
    state.recordMode = false;
    endCloseUp();
    gameState().car.speed = 0;
    hud().fixtureOverlay = FixtureOverlay::None;
}

}  // namespace

void recordStep(double f) {
    MissionState& state = missionState();
    if (state.recordFirstEntry) {
        startSpinning(state, f);
        state.recordFirstEntry = false;
    }
    state.recordMode = true;
    beginCloseUp(CloseUpKind::Record, 211.5f, -2.8f, -96.2f, 15.0f, 192.0f);
    hud().missionMenu = false;
    hud().fixtureOverlay = FixtureOverlay::Record;
    if (!state.recordMusicStarted) {
        playSound(SoundId::RecordMusic);
        state.recordMusicStarted = true;
    }

    driftAndControl(state);

    std::vector<ObjectAnimation>& animations = objectAnimations();
    ObjectAnimation* spin = state.recordAnimation >= 0 && state.recordAnimation < static_cast<int>(animations.size())
                                ? &animations[state.recordAnimation]
                                : nullptr;
    if (spin) spin->speed = static_cast<float>(state.recordSpeed * -3.0);

    countTune(state);
    if (state.recordCount >= countToFinish) finishRecord(state, spin, f);
}
