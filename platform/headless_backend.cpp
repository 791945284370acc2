// Headless backend: virtual clock, virtual window, scripted input.
#include "platform/headless_backend.h"

#include <algorithm>

namespace platform {
namespace {

// Every clock read lets a microsecond pass, as on a real machine; without it a
// busy wait on the clock inside one frame could never end.
constexpr double readCost = 1e-6;

}  // namespace

HeadlessBackend::HeadlessBackend(double framesPerSecond) { setFrameRate(framesPerSecond); }

// Kept as seconds per swap: a rate of 50 gives 0.02. The rate must be above zero. A change counts
// from the next swap and leaves the clock where it is.
void HeadlessBackend::setFrameRate(double framesPerSecond) { frameDuration = 1.0 / framesPerSecond; }

void HeadlessBackend::hold(int key, double from, double to) {
    holds.push_back({key, from, to});
    events.push_back({from, EventKind::Key, key, Press, false});
    events.push_back({to, EventKind::Key, key, Release, false});
}

void HeadlessBackend::press(int key, double at) {
    // No interval goes into holds, so key() does not see this press. Both events share one time
    // and reach the callback in the same swap, press first, because the sort in deliverDueEvents
    // keeps the order of insertion.
    events.push_back({at, EventKind::Key, key, Press, false});
    events.push_back({at, EventKind::Key, key, Release, false});
}

void HeadlessBackend::moveMouse(int x, int y, double at) { events.push_back({at, EventKind::MouseMove, x, y, false}); }

void HeadlessBackend::click(int button, double at) {
    events.push_back({at, EventKind::MouseButton, button, Press, false});
    events.push_back({at, EventKind::MouseButton, button, Release, false});
}

void HeadlessBackend::setGamepad(int pad, const GamepadState& state, double at) {
    padChanges.push_back({at, pad, true, state, false});
}

void HeadlessBackend::unplugGamepad(int pad, double at) { padChanges.push_back({at, pad, false, {}, false}); }

bool HeadlessBackend::init() {
    initialised = true;
    // Script times count from here: whatever advance() or a swap added before init is dropped.
    clock = 0.0;
    return true;
}

bool HeadlessBackend::openWindow(int, int, WindowMode) {
    opened = true;
    return true;
}

double HeadlessBackend::time() {
    if (!initialised) return 0.0;
    clock += readCost;
    return clock;
}

int HeadlessBackend::key(int key) {
    // A key held on a gamepad wins over the script. Scripted intervals include their start but not
    // their end: hold(key, 1.0, 3.5) answers Press at 1.0 and Release at 3.5.
    if (padHolds(padHeld, key)) return Press;
    for (const Hold& h : holds)
        if (h.key == key && clock >= h.from && clock < h.to) return Press;
    return Release;
}

void HeadlessBackend::mousePosition(int& x, int& y) {
    x = mouseX;
    y = mouseY;
}

void HeadlessBackend::swapBuffers() {
    // The clock moves first, so whatever fell due during the frame is reported by this swap, and a
    // callback polling key() already sees the new time. At 50 frames per second a swap at 0.99
    // moves to 1.01 and delivers an event set for 1.0.
    clock += frameDuration;
    deliverDueEvents();
    readGamepads();
}

void HeadlessBackend::readGamepads() {
    std::vector<PadChange*> due;
    for (PadChange& change : padChanges)
        if (!change.applied && change.at <= clock) due.push_back(&change);
    // Changes to one pad apply in time order; of two at the same time, the one scripted later
    // wins.
    std::stable_sort(due.begin(), due.end(), [](const PadChange* l, const PadChange* r) { return l->at < r->at; });
    for (PadChange* change : due) {
        change->applied = true;
        auto pad = std::find_if(pads.begin(), pads.end(), [&](const Pad& p) { return p.id == change->pad; });
        if (!change->plugged) {
            if (pad != pads.end()) pads.erase(pad);
        } else if (pad != pads.end()) {
            pad->state = change->state;
        } else {
            pads.push_back({change->pad, change->state});
        }
    }
    // Rebuilt from the plugged pads at each swap, so a key held on two pads stays held until both
    // let go, and an unplugged pad no longer counts.
    PadKeyBits held = 0;
    for (const Pad& pad : pads) held |= keysHeldOn(pad.state);
    updateGamepadKeys(padHeld, held);
}

void HeadlessBackend::deliverDueEvents() {
    // Stable order: by time, then in the order the script named them.
    std::vector<Event*> due;
    for (Event& e : events)
        if (!e.delivered && e.at <= clock) due.push_back(&e);
    std::stable_sort(due.begin(), due.end(), [](const Event* l, const Event* r) { return l->at < r->at; });
    for (Event* e : due) {
        e->delivered = true;
        switch (e->kind) {
        case EventKind::Key: dispatchKey(e->a, e->b); break;
        case EventKind::MouseMove:
            // Stored before the callback runs, so mousePosition() called from inside it gives the
            // new position.
            mouseX = e->a;
            mouseY = e->b;
            dispatchMousePos(e->a, e->b);
            break;
        case EventKind::MouseButton: dispatchMouseButton(e->a, e->b); break;
        }
    }
}

}  // namespace platform
