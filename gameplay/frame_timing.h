// Frame timing and game clock: the frame factor that keeps motion independent
// of the frame rate, the frame cap, the 50 Hz input gate, and the game time
// that decides the heart monitor's stage and the end of the game.
#pragma once

#include <array>

#include "gameplay/clock_tuning.h"

// Top of the frame: the time every per-frame step of this frame refers to.
void beginFrame();

// The input step runs at most once per frame, 0.02 s after the last one ended.
bool inputStepDue();
void endInputStep();

// After the buffer swap: this frame's rate, calibration or the frame cap, and
// the frame-rate display value.
void frameTimingStep();

// Every frame after the paw event: score seconds, game time, stage, end screens.
void gameClockStep();

// The fifth largest of the ten calibration samples (the first of equal values).
double calibratedFrameRate(std::array<double, tuning::calibrationSamples> samples);

// The rate `1 / (now - since)`, reading the clock again while it has not yet
// moved past `since`, so two readings in the same timer tick never divide by 0.
double frameRateSince(double since);
