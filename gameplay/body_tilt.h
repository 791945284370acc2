// The body's pitch over its wheels: a step of the frame, taken after the
// shadow volume is built and before the scene is drawn, so that the volume
// follows the tilt the car was drawn with one frame earlier, as it always has.
#pragma once

struct CarState;

// Degrees about x from the front-left and rear-left wheel heights, clamped to
// [-46, 46]; a positive tilt lifts the front.
float computeBodyTilt(float frontLeftHeight, float rearLeftHeight);

// Sets the car's bodyTilt from its wheel heights.
void tiltBody(CarState& car);
