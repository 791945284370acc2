// The game's records: the one record that holds every run-time value of the
// gameplay, without the accessors that reach the process's instance
// (gameplay/game_state.h). The renderer includes only this: it reads the
// records through the frame view the shell hands it.
//
// Every member carries its start value as a default initialiser, so `GameState{}`
// is a fresh game. Nothing here owns heap memory.
#pragma once

#include <array>
#include <vector>

#include "assets/mipmap_mode.h"
#include "gameplay/camera_tuning.h"
#include "gameplay/car_tuning.h"
#include "gameplay/clock_tuning.h"
#include "gameplay/paw_tuning.h"

struct SceneObject;

// The build's two compile-time choices. Each executable defines `kBuildVariant`
// in its own entry file; the shell copies it into the state at start.
struct BuildVariant {
    bool fullscreen;
    bool bufferObjectsSupported;
};

struct WindowSettings {
    int width = 1024;
    int height = 768;
    float aspect = 1.0f;                  // height / width once the window is open
    bool fullscreen = false;              // per build, set before the entry point runs
    bool bufferObjectsSupported = false;  // per build, likewise
};

// Wheel order used by every four-wheel array of the car.
enum Wheel : int { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

// Last driving key of an input step, read by the missions.
enum DrivingInput : int { NoInput = -1, InputLeft = 0, InputRight = 1, InputForward = 2, InputBack = 3 };

struct CarState {
    // The rear-left wheel's ground point.
    float x = tuning::startPlacement.x, y = tuning::startPlacement.y, z = tuning::startPlacement.z;
    float heading = tuning::startPlacement.heading;  // degrees; 0 faces -z, growing turns towards +x
    int speed = 0;                                   // distance per frame = speed * 0.001 / frameFactor
    int accelerationStep = tuning::accelerationStep;
    int topSpeed = tuning::topSpeed;
    int boostLevel = 0;
    bool boosted = false;
    float turnRate = 0.0f;  // degrees per frame at frame factor 1
    int steerAngle = 0;
    int wheelSpin = 0;
    std::array<float, 4> wheelHeights{};
    double liftFront = 0.0, liftRear = 0.0;
    int liftCountFront = 0, liftCountRear = 0;
    double liftDecay = 0.0;
    std::array<float, 2> frontHistory{};
    std::array<float, 2> rearHistory{};
    bool blockForward = false, blockBackward = false;
    bool accelerating = false, steering = false, braking = false;
    int drivingInput = NoInput;
    bool fallingMode = true;
    // The body's pitch over the wheels as last drawn (degrees), which the
    // next frame's shadow volume follows (gameplay/body_tilt.h).
    float bodyTilt = 0.0f;
};

// Close-up values, in the order the close-up camera consumes them.
enum CloseUpValue : int {
    CloseUpX = 0,
    CloseUpY,
    CloseUpZ,
    CloseUpInnerPitch,
    CloseUpInnerYaw,
    CloseUpPitch,
    CloseUpYaw,
};

// Which fixture the close-up camera shows. The record's value is also the
// kind while no close-up is active.
enum class CloseUpKind : int { Record = 0, Radio = 1 };

struct CameraState {
    float pitch = tuning::startPitch;
    int yaw = 0;  // hundredths of a degree
    float yawScale = tuning::yawScale;
    int zoom = 0;  // hundredths of a unit
    float zoomScale = tuning::zoomScale;
    float offsetX = tuning::eyeOffsetX, offsetY = tuning::eyeOffsetY;
    int yawRate = 0, zoomRate = 0;
    bool yawHeld = false;
    bool closeUp = false;
    CloseUpKind closeUpKind = CloseUpKind::Record;
    std::array<float, 7> closeUpTarget{};
    std::array<float, 7> closeUpCurrent{};
};

struct PawEvent {
    bool active = false;
    bool visible = false;
    double angle = tuning::pawStartAngle;
    double sideOffset = 0.0;
    bool returning = false;
    bool hit = false;
    bool dodged = false;
    int strikes = 0;
    double phaseStart = 0.0;
};

struct GameClock {
    double timePenalty = 0.0;
    double frameTime = 0.0;
    double scoreSeconds = 0.0;
    double gameTime = 0.0;
    int stage = 0;
    double monitorSpeed = tuning::monitorRestSpeed;
};

struct FrameTiming {
    double frameStart = 0.0;
    double frameFactor = 1.0;
    bool calibrating = true;
    int calibrationCount = 0;
    std::array<double, tuning::calibrationSamples> samples{};
    double targetFrameRate = 0.0;
    int displayCounter = 0;
    double inputStepTime = 0.0;
};

struct RenderSettings {
    bool bilinear = true;
    MipmapMode mipmapMode = MipmapMode::Nearest;
    bool useBufferObjects = false;
    bool useDisplayLists = false;
    bool frustumCulling = false;
    bool wireframe = false;
    bool transparency = true;
    float brightness = 0.6f;
    bool showShadowVolumes = false;
    bool debugMode = false;
    bool showFps = false;
    int bodyTexture = 7;          // model texture slot: 7 red body, 0 white body
    float lampSpotCutoff = 5.0f;  // LIGHT0's cone in degrees; the lamp task opens it to 180
};

struct GameState {
    WindowSettings window;
    CarState car;
    CameraState camera;
    PawEvent paw;
    GameClock clock;
    FrameTiming timing;
    RenderSettings render;
};

// The gameplay's numbers live in one table per subsystem, all in namespace
// tuning: gameplay/car_tuning.h, camera_tuning.h, clock_tuning.h and
// paw_tuning.h, included above.
namespace tuning {
// Where sines and cosines of the game's angles (degrees) are taken.
inline constexpr double pi = 3.141592653589793;
}  // namespace tuning
