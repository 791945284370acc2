// Platform layer: the free functions the game calls, forwarded to the installed
// backend, and the callback table that backends dispatch input events into.
#include "platform/platform.h"

namespace platform {
namespace {

// Not owned: the backend passed to useBackend must outlive its use here. Null selects the GLFW
// backend.
Backend* installed = nullptr;
// The callbacks live here and not in a backend, so they stay registered when another backend is
// installed.
KeyCallback keyCallback = nullptr;
MousePosCallback mousePosCallback = nullptr;
MouseButtonCallback mouseButtonCallback = nullptr;

}  // namespace

void useBackend(Backend& b) { installed = &b; }

// Chosen anew at each call, so a backend takes effect as soon as it is installed. Install it
// before init(), since one installed later has not had its own init() called.
Backend& backend() { return installed ? *installed : glfwBackend(); }

bool init() { return backend().init(); }
VideoMode desktopMode() { return backend().desktopMode(); }
bool openWindow(int width, int height, WindowMode mode) { return backend().openWindow(width, height, mode); }

void setKeyCallback(KeyCallback callback) { keyCallback = callback; }

void setMousePosCallback(MousePosCallback callback) {
    mousePosCallback = callback;
    // The first call hands over the current position, so the receiver need not wait for the mouse
    // to move. Null only unregisters.
    if (callback) {
        int x = 0, y = 0;
        backend().mousePosition(x, y);
        callback(x, y);
    }
}

void setMouseButtonCallback(MouseButtonCallback callback) { mouseButtonCallback = callback; }

double getTime() { return backend().time(); }

int getKey(int key) { return backend().key(key); }

bool windowOpened() { return backend().windowOpened(); }
void swapBuffers() { backend().swapBuffers(); }
void* getProcAddress(const char* name) { return backend().procAddress(name); }
void terminate() { backend().terminate(); }
bool hasGraphics() { return backend().hasGraphics(); }
void framebufferSize(int& width, int& height) { backend().framebufferSize(width, height); }
void windowSize(int& width, int& height) { backend().windowSize(width, height); }

void dispatchKey(int key, int action) {
    // Without a callback the event is dropped, not queued for one set later.
    if (keyCallback) keyCallback(key, action);
}

void dispatchMousePos(int x, int y) {
    if (mousePosCallback) mousePosCallback(x, y);
}

void dispatchMouseButton(int button, int action) {
    if (mouseButtonCallback) mouseButtonCallback(button, action);
}

}  // namespace platform
