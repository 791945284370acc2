// Gamepads as the game's own keys: a pad's buttons, stick and triggers are
// read as the keys they stand for, so the game polls and receives them as it
// does the keyboard. States come in GLFW's gamepad layout (the same for every
// pad its mapping database knows); the backends read them and hand them here.
#pragma once

#include <array>

namespace platform {

// Indices in GLFW's gamepad layout (GLFW_GAMEPAD_BUTTON_*, GLFW_GAMEPAD_AXIS_*).
enum GamepadButton {
    PadA = 0,
    PadB = 1,
    PadX = 2,
    PadY = 3,
    PadLeftBumper = 4,
    PadRightBumper = 5,
    PadBack = 6,
    PadStart = 7,
    PadGuide = 8,
    PadLeftThumb = 9,
    PadRightThumb = 10,
    PadDpadUp = 11,
    PadDpadRight = 12,
    PadDpadDown = 13,
    PadDpadLeft = 14,
    PadButtonCount = 15,
};
enum GamepadAxis {
    PadLeftX = 0,
    PadLeftY = 1,
    PadRightX = 2,
    PadRightY = 3,
    PadLeftTrigger = 4,
    PadRightTrigger = 5,
    PadAxisCount = 6,
};

// Buttons are pressed or not; sticks run from -1 to 1 (x to the right),
// triggers from -1 (let go) to 1 (pressed fully).
struct GamepadState {
    std::array<bool, PadButtonCount> buttons{};
    std::array<float, PadAxisCount> axes{0, 0, 0, 0, -1, -1};
};

// A stick pushed less than this far steers nothing: sticks rarely come back
// to exactly 0, and a worn one would otherwise steer on its own.
inline constexpr float stickDeadZone = 0.25f;
// A trigger counts as held past half its travel (some pads report a trigger
// at 0, not -1, until it has first been moved).
inline constexpr float triggerHeldAbove = 0.0f;

// The keys a pad stands for, and which of them it holds, one bit per key.
inline constexpr int padKeyCount = 8;
extern const std::array<int, padKeyCount> padKeys;
using PadKeyBits = unsigned;

PadKeyBits keysHeldOn(const GamepadState& state);

// The keys the pads held at the last look, over every pad plugged in.
struct GamepadKeys {
    PadKeyBits held = 0;
};

// Takes the keys the pads hold now: each key newly held reaches the key
// callback as one press, each let go (or on a pad pulled out) as a release.
void updateGamepadKeys(GamepadKeys& keys, PadKeyBits heldNow);

bool padHolds(const GamepadKeys& keys, int gameKey);

}  // namespace platform
