// The autopilot's backend: see pilot_backend.h.
#include "tools/autopilot/pilot_backend.h"

#include <algorithm>
#include <utility>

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
    for (const auto& [tapped, key] : {std::pair{keys.reset, int{'Z'}}, std::pair{keys.remeasure, platform::keyF(8)}}) {
        if (!tapped) continue;
        platform::dispatchKey(key, platform::Press);
        platform::dispatchKey(key, platform::Release);
    }
}
