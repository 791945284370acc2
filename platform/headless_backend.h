// Headless backend: a virtual window without OpenGL, a virtual clock that moves
// one frame per buffer swap, and scripted keys and mouse events.
//
// Tests and the autopilot install it with platform::useBackend and then run the
// real frame loop. A script reads like a player's hands:
//
//     HeadlessBackend backend(60.0);          // 60 frames per second of virtual time
//     backend.hold('W', 1.0, 3.5);            // W held from 1.0 s until 3.5 s
//     backend.press('F', 4.0);                // F pressed (and let go) at 4.0 s
//
// Held keys answer key polls while the clock is inside their interval; every
// hold and press also reaches the key callback as press and release events at
// the first buffer swap at or after their time, as a real window would report.
//
// Gamepads are scripted as states that take effect at the first buffer swap
// at or after their time, as the GLFW backend reads them after each event poll:
//
//     GamepadState pad;
//     pad.axes[PadLeftX] = -0.8f;
//     backend.setGamepad(0, pad, 2.0);        // pad 0 plugged in (or changed) at 2.0 s
//     backend.unplugGamepad(0, 5.0);          // and pulled out at 5.0 s
#pragma once

#include <vector>

#include "platform/gamepad.h"
#include "platform/platform.h"

namespace platform {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(double framesPerSecond = 60.0);

    void setFrameRate(double framesPerSecond);
    double frameRate() const { return 1.0 / frameDuration; }
    double now() const { return clock; }
    void advance(double seconds) { clock += seconds; }  // time passing outside frames

    void hold(int key, double from, double to);
    void press(int key, double at);
    void moveMouse(int x, int y, double at);
    void click(int button, double at);  // press and release of a mouse button
    void setGamepad(int pad, const GamepadState& state, double at);
    void unplugGamepad(int pad, double at);
    void setDesktopMode(VideoMode mode) { desktop = mode; }
    void closeWindow() { opened = false; }

    bool init() override;
    VideoMode desktopMode() override { return desktop; }
    bool openWindow(int width, int height, WindowMode mode) override;
    double time() override;
    int key(int key) override;
    void mousePosition(int& x, int& y) override;
    bool windowOpened() override { return opened; }
    void swapBuffers() override;
    void* procAddress(const char*) override { return nullptr; }
    void terminate() override { opened = false; }
    bool hasGraphics() override { return false; }

private:
    enum class EventKind { Key, MouseMove, MouseButton };
    struct Event {
        double at;
        EventKind kind;
        int a, b;  // key and action, x and y, or button and action
        bool delivered;
    };
    struct Hold {
        int key;
        double from, to;
    };

    struct PadChange {
        double at;
        int pad;
        bool plugged;
        GamepadState state;
        bool applied;
    };
    struct Pad {
        int id;
        GamepadState state;
    };

    void deliverDueEvents();
    void readGamepads();

    double frameDuration;
    double clock = 0.0;
    bool initialised = false;
    bool opened = false;
    VideoMode desktop{1920, 1080};
    int mouseX = 0, mouseY = 0;
    std::vector<Hold> holds;
    std::vector<Event> events;
    std::vector<PadChange> padChanges;
    std::vector<Pad> pads;  // plugged in now
    GamepadKeys padHeld;
};

}  // namespace platform
