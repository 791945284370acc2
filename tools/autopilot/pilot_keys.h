// The keys the autopilot holds during one frame: the player's driving keys,
// the Z key it taps to put a car stuck inside something back at the start,
// and F8 (frustum culling, which draws the same picture) it taps to have the
// game measure its frame rate again when the frames have slowed down.
#pragma once

#include <array>

struct PilotKeys {
    bool forward = false;    // W
    bool back = false;       // S
    bool left = false;       // A
    bool right = false;      // D
    bool brake = false;      // space
    bool reset = false;      // Z, tapped once
    bool remeasure = false;  // F8, tapped once
};

// The game's codes of those keys (the space bar's code is the space character).
inline constexpr std::array<int, 5> pilotKeyCodes{'W', 'S', 'A', 'D', ' '};

// Whether `keys` holds the game's key code `key` (W, S, A, D or space).
bool holdsKey(const PilotKeys& keys, int key);
