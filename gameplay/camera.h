// Camera: a chase camera that is a fixed chain of transforms around the car,
// adjusted by pitch, yaw swing and zoom; and a close-up camera for the radio
// and the record player whose seven values glide towards their targets.
//
// The chain is described once, as a list of steps; drawing issues them as
// OpenGL matrix calls and the shadow code multiplies them into its matrices,
// so the two can never disagree.
#pragma once

#include <array>

struct CameraState;
struct CarState;

struct ViewStep {
    enum Kind { Translate, RotateX, RotateY, Scale } kind;
    float x = 0, y = 0, z = 0;   // translation or scale; x is the angle of a rotation
};

struct ViewChain {
    std::array<ViewStep, 12> steps{};
    int count = 0;
    void add(ViewStep step) { steps[count++] = step; }
};

// K: the chase or close-up rig, whichever is active.
ViewChain cameraRig(const CameraState& camera);
// The car model inside the rig: K · S(0.8) · Rx(tilt).
ViewChain carModelChain(const CameraState& camera, float bodyTilt);
// The world placement after the rig: T(0, -10, 0) · Ry(heading) · T(-x, -y, -z).
ViewChain worldPlacement(const CarState& car);

// Per frame, inside moveStep.
void updateChaseCamera(float frameFactor);
void updateCloseUpCamera();
