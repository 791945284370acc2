// The body tilt: see body_tilt.h.
#include "gameplay/body_tilt.h"

#include <algorithm>
#include <cmath>

#include "gameplay/camera_tuning.h"
#include "gameplay/game_state.h"

namespace {

// The front-left wheel's centre along the model's length (the front is
// towards -z); the rear-left one sits at 0.
constexpr float frontLeftWheelZ = -9.654f;
// Past this the body would stand on end over a wheel caught on an edge.
constexpr float tiltLimit = 46.0f;

}  // namespace

float computeBodyTilt(float frontLeftHeight, float rearLeftHeight) {
    const double tilt =
        -std::atan((frontLeftHeight - rearLeftHeight) / (tuning::carModelScale * frontLeftWheelZ)) * 180.0 / tuning::pi;
    return std::clamp(static_cast<float>(tilt), -tiltLimit, tiltLimit);
}

void tiltBody(CarState& car) {
    car.bodyTilt = computeBodyTilt(car.wheelHeights[FrontLeft], car.wheelHeights[RearLeft]);
}
