// A platform backend that hands every call to the backend beneath it (GLFW's
// real window, as a rule), for test and benchmark programs that change one or
// two of the game's inputs or watch its frames: they derive from it and
// override only what they change, calling `beneath` for the rest.
//
//     class Watch final : public PassThroughBackend {
//     public:
//         using PassThroughBackend::PassThroughBackend;
//         void swapBuffers() override { beneath.swapBuffers(); ++frames; }
//         int frames = 0;
//     };
//     static Watch watch(platform::glfwBackend());
//
// Depends on the platform layer only.
#pragma once

#include "platform/platform.h"

class PassThroughBackend : public platform::Backend {
public:
    explicit PassThroughBackend(platform::Backend& beneath) : beneath(beneath) {}

    bool init() override { return beneath.init(); }
    platform::VideoMode desktopMode() override { return beneath.desktopMode(); }
    bool openWindow(int width, int height, platform::WindowMode mode) override {
        return beneath.openWindow(width, height, mode);
    }
    double time() override { return beneath.time(); }
    int key(int key) override { return beneath.key(key); }
    void mousePosition(int& x, int& y) override { beneath.mousePosition(x, y); }
    bool windowOpened() override { return beneath.windowOpened(); }
    void swapBuffers() override { beneath.swapBuffers(); }
    void* procAddress(const char* name) override { return beneath.procAddress(name); }
    void terminate() override { beneath.terminate(); }
    bool hasGraphics() override { return beneath.hasGraphics(); }
    void framebufferSize(int& width, int& height) override { beneath.framebufferSize(width, height); }
    void windowSize(int& width, int& height) override { beneath.windowSize(width, height); }

protected:
    platform::Backend& beneath;
};
