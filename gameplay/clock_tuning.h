// The clock's numbers: the frame-rate calibration and cap, the input step's
// rate, what the score buys, the heart monitor's stages and speed, the end
// screens' bands, and the penalties and credits on the game time. Read by the
// frame timing and the game clock, the paw and the start values of the
// clock's state.
//
// All times are seconds of the platform clock as doubles.
#pragma once

#include <array>

namespace tuning {

// --- Frame timing ------------------------------------------------------------------

// Every per-frame amount was tuned at this rate: the frame factor is the
// measured rate divided by it.
inline constexpr double referenceFrameRate = 41.3;
inline constexpr double inputStepInterval = 0.02;  // the input step runs at most 50 times a second
// A measurement skips the frames just after a change (they are uneven), then
// takes ten samples and keeps the fifth largest, which neither a stall nor a
// lucky frame can move.
inline constexpr int calibrationSkipFrames = 10;
inline constexpr int calibrationSamples = 10;
inline constexpr int calibrationPick = 5;
// Frames at most this much faster than the measured rate are left alone;
// faster ones are held back until they are below it.
inline constexpr double frameCapSlack = 15.0;
// The frame-rate display is refreshed on every frame after this many.
inline constexpr int fpsDisplayFrames = 10;

// --- Game time -------------------------------------------------------------------

// scoreCreditPoints points buy scoreCreditSeconds seconds off the game time
// (integer arithmetic, truncated).
inline constexpr int scoreCreditSeconds = 600;
inline constexpr int scoreCreditPoints = 9999;
// The heart monitor scrolls at monitorRestSpeed and faster as the game time
// grows, by monitorSpeedUp per second (divided by the frame factor).
inline constexpr double monitorRestSpeed = 0.01;
inline constexpr double monitorSpeedUp = 0.00006;
// The monitor's stage is the number of these the game time has reached.
inline constexpr std::array<double, 4> stageEnds = {120.0, 240.0, 360.0, 480.0};
// With all nine rewards the end screen is 1 below the first band, 2 below the
// second, else 3.
inline constexpr std::array<double, 2> winBands = {200.0, 400.0};
// Past this (strict) the game is lost: the monitor's last stage and the
// time-out end screen, over a win of the same frame.
inline constexpr double timeOut = 600.0;
inline constexpr int timeOutStage = 5;
inline constexpr int timeOutEndScreen = 4;

// --- Penalties and credits on the game time ---------------------------------------

inline constexpr double pawCallCost = 30.0;     // calling the paw with its key
inline constexpr double pawMissCredit = 30.0;   // every strike of the paw that misses
inline constexpr double fallOutPenalty = 15.0;  // the car left the room and is put back at the start

}  // namespace tuning
