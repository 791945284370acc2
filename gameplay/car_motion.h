// Car motion: the car is a point with a heading, an integer speed and four
// wheel heights. Each frame it is moved along its heading and its wheels are
// sampled against the collision surfaces; the driving keys act on speed and
// turn rate in the 50 Hz input step.
#pragma once

#include <array>

// Ground heights found by this frame's wheel probes: FL, FR, RL, RR.
using GroundHeights = std::array<double, 4>;

struct AxlePoint {
    double x, z;
};

// What moveStep computed; the loop commits it after the input step.
struct MoveResult {
    float heading, x, z;
};

// Wheel and side-probe offsets from the reference point at the current heading.
struct ProbeOffsets {
    AxlePoint frontLeft, frontRight, rearLeft, rearRight, leftSide, rightSide;
};
ProbeOffsets probeOffsets(float heading);

// The ground query's climbing and dropping limits for this frame.
struct ProbeLimits {
    double stepUp, dropTolerance;
};
ProbeLimits probeLimits(const struct CarState& car, double frameFactor);

// What the probes do on meeting a glass's push box: the glass task moves the
// glass and may tip it over. The tasks sit above the car's motion and hand
// their push in; the box counts as a contact either way.
void setGlassPush(void (*push)());

void wrapHeading();
bool probeGround(GroundHeights& ground);  // true when the frame is a contact
void settleWheels(double frontLeft, double frontRight, double rearLeft, double rearRight);
void reverseOnContact();
void resetCar(float x, float y, float z, float heading);
void engageBoost();
void forwardKey(bool held);
void backKey(bool held);
void steerLeft();
void steerRight();
void driveStep();
MoveResult moveStep(float frameFactor);
void commitMove(const MoveResult& move);
AxlePoint frontAxleMidpoint();
