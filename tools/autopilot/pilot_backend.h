// The autopilot as the game's input: a platform backend that passes the
// window, the clock and every other key through to the backend beneath it
// (GLFW's real window, or the headless one in tests) and answers the polls
// of the driving keys with the autopilot's choice. The choice is made once
// per frame, right after the buffer swap, from the frame the game has just
// drawn, and held until the next swap, so the input step samples it as it
// would sample a player's hands.
//
// Depends on the platform layer and the autopilot.
#pragma once

#include <functional>

#include "platform/platform.h"
#include "tools/autopilot/autopilot.h"

class PilotBackend final : public platform::Backend {
public:
    PilotBackend(platform::Backend& beneath, Autopilot& pilot) : beneath(beneath), pilot(pilot) {}

    // Runs just before each buffer swap, while the back buffer holds the frame.
    std::function<void()> beforeSwap;
    // From now on Escape reads as held, which ends the game after this frame.
    void pressEscape() { escapeHeld = true; }

    bool init() override { return beneath.init(); }
    platform::VideoMode desktopMode() override { return beneath.desktopMode(); }
    bool openWindow(int width, int height, platform::WindowMode mode) override {
        return beneath.openWindow(width, height, mode);
    }
    double time() override { return beneath.time(); }
    int key(int key) override;
    void mousePosition(int& x, int& y) override { beneath.mousePosition(x, y); }
    bool windowOpened() override { return beneath.windowOpened(); }
    void swapBuffers() override;
    void* procAddress(const char* name) override { return beneath.procAddress(name); }
    void terminate() override { beneath.terminate(); }
    bool hasGraphics() override { return beneath.hasGraphics(); }
    void framebufferSize(int& width, int& height) override { beneath.framebufferSize(width, height); }
    void windowSize(int& width, int& height) override { beneath.windowSize(width, height); }

private:
    platform::Backend& beneath;
    Autopilot& pilot;
    PilotKeys keys;
    bool escapeHeld = false;
};
