// Gamepads as keys: which control stands for which key, and the press and
// release events when what the pads hold changes.
#include "platform/gamepad.h"

#include "platform/platform.h"

namespace platform {
namespace {

// Each value is both a bit position in PadKeyBits and an index into padKeys, so the two lists and
// padKeyCount must change together.
enum PadKey { Forward, Back, Left, Right, Brake, Menu, Help, CarBack };

constexpr PadKeyBits bit(PadKey key) { return PadKeyBits{1} << key; }

}  // namespace

// In the order of PadKey.
const std::array<int, padKeyCount> padKeys = {'W', 'S', 'A', 'D', KeySpace, KeyTab, KeyF1, 'Z'};

PadKeyBits keysHeldOn(const GamepadState& state) {
    const auto& b = state.buttons;
    const auto& a = state.axes;
    PadKeyBits held = 0;
    if (a[PadRightTrigger] > triggerHeldAbove || b[PadA]) held |= bit(Forward);
    if (a[PadLeftTrigger] > triggerHeldAbove || b[PadB]) held |= bit(Brake);
    if (b[PadX] || b[PadLeftBumper]) held |= bit(Back);
    // The comparison is strict: a stick at exactly -0.25 holds nothing, while the pad button
    // counts on its own.
    if (a[PadLeftX] < -stickDeadZone || b[PadDpadLeft]) held |= bit(Left);
    if (a[PadLeftX] > stickDeadZone || b[PadDpadRight]) held |= bit(Right);
    if (b[PadBack]) held |= bit(Menu);
    if (b[PadStart]) held |= bit(Help);
    if (b[PadY]) held |= bit(CarBack);
    return held;
}

void updateGamepadKeys(GamepadKeys& keys, PadKeyBits heldNow) {
    // Only differing bits send events: going from Forward (1) to Forward and Brake (17) leaves 16,
    // so Brake alone is pressed.
    const PadKeyBits changed = keys.held ^ heldNow;
    // Stored before the loop, so a key callback that asks padHolds already gets the new state.
    keys.held = heldNow;
    for (int i = 0; i < padKeyCount; ++i)
        if (changed & (PadKeyBits{1} << i)) dispatchKey(padKeys[i], (heldNow >> i) & 1 ? Press : Release);
}

bool padHolds(const GamepadKeys& keys, int gameKey) {
    for (int i = 0; i < padKeyCount; ++i)
        if (padKeys[i] == gameKey) return (keys.held >> i) & 1;
    // Keys outside padKeys are left to the keyboard.
    return false;
}

}  // namespace platform
