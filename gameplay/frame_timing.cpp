// Frame timing and game clock. All times come from platform::getTime(), which
// starts at 0 when the platform is initialised.
#include "gameplay/frame_timing.h"

#include <iostream>

#include "audio/sound_bank.h"
#include "gameplay/clock_tuning.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "platform/platform.h"

void beginFrame() {
    GameState& g = gameState();
    g.timing.frameStart = platform::getTime();
    g.clock.frameTime = g.timing.frameStart;
}

bool inputStepDue() { return platform::getTime() >= gameState().timing.inputStepTime + tuning::inputStepInterval; }

void endInputStep() { gameState().timing.inputStepTime = platform::getTime(); }

double frameRateSince(double since) {
    double now = platform::getTime();
    while (now <= since) now = platform::getTime();
    return 1.0 / (now - since);
}

double calibratedFrameRate(std::array<double, tuning::calibrationSamples> samples) {
    double picked = 0.0;
    for (int round = 0; round < tuning::calibrationPick; ++round) {
        int largest = 0;
        for (int i = 1; i < tuning::calibrationSamples; ++i)
            if (samples[i] > samples[largest]) largest = i;
        picked = samples[largest];
        samples[largest] = 0.0;
    }
    return picked;
}

void frameTimingStep() {
    FrameTiming& t = gameState().timing;
    double rate = frameRateSince(t.frameStart);

    if (!t.calibrating) {
        // Frames only a little faster than the measured rate are left alone;
        // faster ones are stretched until they fall below it.
        if (t.targetFrameRate < rate - tuning::frameCapSlack) {
            while (t.targetFrameRate <= rate) rate = frameRateSince(t.frameStart);
        }
    } else if (t.calibrationCount < tuning::calibrationSkipFrames) {
        ++t.calibrationCount;
    } else if (t.calibrationCount < tuning::calibrationSkipFrames + tuning::calibrationSamples) {
        t.samples[t.calibrationCount - tuning::calibrationSkipFrames] = frameRateSince(t.frameStart);
        ++t.calibrationCount;
    } else {
        t.targetFrameRate = calibratedFrameRate(t.samples);
        t.frameFactor = t.targetFrameRate / tuning::referenceFrameRate;
        std::cout << "FPS: " << t.targetFrameRate << std::endl;
        t.calibrating = false;
        t.calibrationCount = 0;
    }

    if (++t.displayCounter > tuning::fpsDisplayFrames) {
        t.displayCounter = 0;
        Hud& h = hud();
        if (gameState().render.showFps) {
            h.fpsValue = static_cast<int>(rate);
            h.fpsVisible = h.fpsValue >= 0;
        } else {
            h.fpsVisible = false;
        }
    }
}

void gameClockStep() {
    GameState& g = gameState();
    GameClock& c = g.clock;
    Hud& h = hud();

    // The product is taken in 64 bits so that no score a player can reach
    // overflows it.
    c.scoreSeconds =
        static_cast<double>(static_cast<long long>(h.score) * tuning::scoreCreditSeconds / tuning::scoreCreditPoints);
    c.gameTime = c.timePenalty + c.frameTime - c.scoreSeconds;
    if (c.gameTime < 0.0) c.gameTime = 0.0;
    c.monitorSpeed = c.gameTime * tuning::monitorSpeedUp / g.timing.frameFactor + tuning::monitorRestSpeed;

    c.stage = static_cast<int>(tuning::stageEnds.size());
    for (int stage = 0; stage < static_cast<int>(tuning::stageEnds.size()); ++stage) {
        if (c.gameTime < tuning::stageEnds[stage]) {
            c.stage = stage;
            break;
        }
    }

    if (h.allRewardsEarned) {
        stopAllSounds();
        h.endScreen = c.gameTime < tuning::winBands[0] ? 1 : c.gameTime < tuning::winBands[1] ? 2 : 3;
    }
    // Checked after the win so that running out of time overrides it in the same frame.
    if (c.gameTime > tuning::timeOut) {
        c.stage = tuning::timeOutStage;
        stopAllSounds();
        h.endScreen = tuning::timeOutEndScreen;
    }
}
