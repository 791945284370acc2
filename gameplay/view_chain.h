// The view chain: the camera's rig, the car model inside it and the world's
// placement after it, each described once as a list of steps; drawing issues
// them as OpenGL matrix calls and the shadow code multiplies them into its
// matrices, so the two can never disagree. Pure functions of the camera and
// car records (gameplay/game_records.h); the camera's updates are in
// gameplay/camera.h.
#pragma once

#include <array>

struct CameraState;
struct CarState;

struct ViewStep {
    enum Kind { Translate, RotateX, RotateY, Scale } kind;
    float x = 0, y = 0, z = 0;  // translation or scale; x is the angle of a rotation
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
