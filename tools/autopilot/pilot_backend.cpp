// The autopilot's backend: see pilot_backend.h.
#include "tools/autopilot/pilot_backend.h"

#include <algorithm>

int PilotBackend::key(int key) {
    if (std::find(pilotKeyCodes.begin(), pilotKeyCodes.end(), key) != pilotKeyCodes.end())
        return holdsKey(keys, key) ? platform::Press : platform::Release;
    if (key == platform::KeyEsc && escapeHeld) return platform::Press;
    return beneath.key(key);
}

void PilotBackend::swapBuffers() {
    if (beforeSwap) beforeSwap();
    beneath.swapBuffers();
    keys = decideKeys(pilot, beneath.time());
    // A tap reaches the game as a key event, as the window reports one.
    if (keys.reset) {
        platform::dispatchKey('Z', platform::Press);
        platform::dispatchKey('Z', platform::Release);
    }
}
