// The camera's numbers: the chase rig's start values and fixed distances, the
// swings the driving keys give the yaw and the zoom and how both return to
// rest, and the close-up camera's glide. Read by the camera, the car motion
// (which sets the swings) and the start values of the camera's state.
//
// The yaw and the zoom are integer counters in hundredths (of a degree and
// of a unit); rates are per frame at frame factor 1 and are divided by the
// frame factor, truncated, when applied.
#pragma once

namespace tuning {

// --- The chase rig --------------------------------------------------------------

inline constexpr float startPitch = 15.0f;  // degrees above the car
inline constexpr float yawScale = 0.01f;    // degrees per yaw count
inline constexpr float zoomScale = 0.01f;   // units per zoom count
// The eye's offset in eye space, so the car sits a little left of and below
// the middle of the view.
inline constexpr float eyeOffsetX = -2.4354f;
inline constexpr float eyeOffsetY = -3.5f;
inline constexpr float eyeDistance = 28.0f;   // from the eye to the rotation centre, before the zoom
inline constexpr float rigCentre = 15.0f;     // from the rotation centre to the car model
inline constexpr float carModelScale = 0.8f;  // the car model as drawn
// The car's reference point (the rear-left wheel's ground point) lies this
// far below the car model's origin, since the car's y is the ground less 10.
inline constexpr float referenceBelowModel = -10.0f;

// --- Swings the driving keys give (per input step) -----------------------------------

// Accelerating pulls the view back (the back key pushes it in), up to the limit.
inline constexpr int zoomSwing = 10;
inline constexpr int zoomSwingLimit = 400;
// Steering swings the view out to the side of the turn, up to 15 degrees.
inline constexpr int yawSwing = 50;
inline constexpr int yawSwingLimit = 1500;
// The arrow keys tilt the view (degrees per input step, between the limits)
// and turn it round the car (a yaw rate held while the key is).
inline constexpr float pitchStep = 0.7f;
inline constexpr float pitchHighest = 90.0f;
inline constexpr float pitchLowest = -5.0f;
inline constexpr int arrowYawRate = 300;

// --- Return to rest (per frame) -----------------------------------------------------

// Without the pedal the zoom comes back by this, and snaps to 0 within the band.
inline constexpr int zoomReturn = 8;
inline constexpr int zoomRestBand = 10;
// The yaw comes back slowly within yawSlowBand of straight and fast beyond,
// and snaps to straight within yawRestBand.
inline constexpr int yawReturnSlow = 40;
inline constexpr int yawReturnFast = 300;
inline constexpr int yawSlowBand = 2000;
inline constexpr int yawRestBand = 40;

// --- Close-up --------------------------------------------------------------------

// Each of the close-up's seven values glides towards its target by this per
// frame, not scaled by the frame factor.
inline constexpr float closeUpGlide = 0.5f;

}  // namespace tuning
