// GLFW 3 backend: one window with a legacy OpenGL context, GLFW 2 key codes at
// the border, GLFW 2 behaviour where the game relies on it (events are polled
// inside the buffer swap, key repeats are not reported). Gamepads are read
// after every event poll and reach the game as the keys they stand for. The
// window never grows beyond the desktop or what the driver can draw, and the X
// server's loss ends the process with a line that says so.
#include <GLFW/glfw3.h>
#include <GL/gl.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <iostream>

#include "platform/gamepad.h"
#include "platform/platform.h"
#include "platform/window_icon.h"

namespace platform {
namespace {

struct KeyPair {
    int glfw3;
    int game;
};

// Non-printable keys whose codes differ between the two GLFW generations.
constexpr KeyPair specialKeys[] = {
    {GLFW_KEY_ESCAPE, KeyEsc}, {GLFW_KEY_TAB, KeyTab},     {GLFW_KEY_UP, KeyUp},   {GLFW_KEY_DOWN, KeyDown},
    {GLFW_KEY_LEFT, KeyLeft},  {GLFW_KEY_RIGHT, KeyRight}, {GLFW_KEY_F1, keyF(1)}, {GLFW_KEY_F2, keyF(2)},
    {GLFW_KEY_F3, keyF(3)},    {GLFW_KEY_F4, keyF(4)},     {GLFW_KEY_F5, keyF(5)}, {GLFW_KEY_F6, keyF(6)},
    {GLFW_KEY_F7, keyF(7)},    {GLFW_KEY_F8, keyF(8)},     {GLFW_KEY_F9, keyF(9)}, {GLFW_KEY_F10, keyF(10)},
    {GLFW_KEY_F11, keyF(11)},
};

static_assert(PadButtonCount == GLFW_GAMEPAD_BUTTON_LAST + 1 && PadDpadLeft == GLFW_GAMEPAD_BUTTON_DPAD_LEFT &&
              PadBack == GLFW_GAMEPAD_BUTTON_BACK && PadY == GLFW_GAMEPAD_BUTTON_Y);
static_assert(PadAxisCount == GLFW_GAMEPAD_AXIS_LAST + 1 && PadRightTrigger == GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER);

// Printable keys have the same code in both generations (their ASCII value).
bool isPrintable(int code) { return code >= GLFW_KEY_SPACE && code <= GLFW_KEY_GRAVE_ACCENT; }

int toGameKey(int glfw3Key) {
    if (isPrintable(glfw3Key)) return glfw3Key;
    for (const KeyPair& pair : specialKeys)
        if (pair.glfw3 == glfw3Key) return pair.game;
    return -1;
}

#ifndef GL_MAX_RENDERBUFFER_SIZE
#define GL_MAX_RENDERBUFFER_SIZE 0x84E8
#endif

// The largest framebuffer side the current context can draw: its viewport,
// renderbuffer and texture limits, whichever is smallest (0 for no limit known).
// A window larger than that made the software renderer run out of memory and
// fall over in one of its threads.
void drawableLimits(int& width, int& height) {
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    GLint texture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    while (glGetError() != GL_NO_ERROR) {}  // a context without framebuffer objects does not know the last one
    const auto smallest = [](std::initializer_list<GLint> values) {
        GLint best = 0;
        for (GLint v : values)
            if (v > 0 && (best == 0 || v < best)) best = v;
        return static_cast<int>(best);
    };
    width = smallest({viewport[0], texture, renderbuffer});
    height = smallest({viewport[1], texture, renderbuffer});
}

// The span of every monitor together (0 where none is known): no part of a
// window larger than that can be seen, yet the driver's buffers for it grow
// with the window. At the driver's own limit (16384 pixels a side for the
// software renderer) the buffers took gigabytes, and a machine without them
// spare saw the renderer run out of memory and fall over.
void desktopExtent(int& width, int& height) {
    width = height = 0;
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int i = 0; i < count; ++i) {
        const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
        if (!mode || mode->width <= 0 || mode->height <= 0) continue;
        int x = 0, y = 0;
        glfwGetMonitorPos(monitors[i], &x, &y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + mode->width);
        bottom = std::max(bottom, y + mode->height);
    }
    if (right <= left || bottom <= top) return;  // no monitor with a mode
    width = right - left;
    height = bottom - top;
}

// The smaller of two limits, where 0 stands for none.
int tighter(int a, int b) {
    if (a <= 0) return b;
    if (b <= 0) return a;
    return std::min(a, b);
}

// Xlib calls this once the connection is gone (the server killed, the client
// killed by xkill or a window manager); it must not return into Xlib, whose own
// handler exits the same way without a word on the console. exit() runs the
// game's exit handlers, which close the sound device.
int onConnectionLost(Display*) {
    std::cout << "The connection to the X server was lost." << std::endl;
    std::exit(1);
}

int toGlfw3Key(int gameKey) {
    if (isPrintable(gameKey)) return gameKey;
    for (const KeyPair& pair : specialKeys)
        if (pair.game == gameKey) return pair.glfw3;
    return -1;
}

class GlfwBackend final : public Backend {
public:
    bool init() override {
        const bool ok = glfwInit() == GLFW_TRUE;
        if (!ok) {
            const char* description = nullptr;
            glfwGetError(&description);
            if (description) std::cout << "GLFW: " << description << std::endl;
            return false;
        }
        // Pads plugged in before the start, then as they come and go (GLFW
        // reports that from inside the event poll).
        for (int jid = 0; jid <= GLFW_JOYSTICK_LAST; ++jid) padPlugged[jid] = glfwJoystickPresent(jid) == GLFW_TRUE;
        glfwSetJoystickCallback(onJoystick);
        return true;
    }

    VideoMode desktopMode() override {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        if (!mode) return {};
        return {mode->width, mode->height};
    }

    bool openWindow(int width, int height, WindowMode mode) override {
        glfwWindowHint(GLFW_RED_BITS, 16);
        glfwWindowHint(GLFW_GREEN_BITS, 16);
        glfwWindowHint(GLFW_BLUE_BITS, 16);
        glfwWindowHint(GLFW_ALPHA_BITS, 16);
        glfwWindowHint(GLFW_DEPTH_BITS, 16);
        glfwWindowHint(GLFW_STENCIL_BITS, 8);
        // The paw's motion trail needs an accumulation buffer.
        glfwWindowHint(GLFW_ACCUM_RED_BITS, 16);
        glfwWindowHint(GLFW_ACCUM_GREEN_BITS, 16);
        glfwWindowHint(GLFW_ACCUM_BLUE_BITS, 16);
        glfwWindowHint(GLFW_ACCUM_ALPHA_BITS, 16);
        // The frame follows the framebuffer's size, so the player (or a tiling
        // window manager, which resizes every new window) may change it.
        glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
        // Without these GLFW names the window's class after its title; the
        // desktop entry finds the window by this class (StartupWMClass).
        glfwWindowHintString(GLFW_X11_CLASS_NAME, windowClassName);
        glfwWindowHintString(GLFW_X11_INSTANCE_NAME, windowInstanceName);
        GLFWmonitor* monitor = mode == WindowMode::Fullscreen ? glfwGetPrimaryMonitor() : nullptr;
        window = glfwCreateWindow(width, height, "Roomdrive", monitor, nullptr);
        if (!window) return false;
        setWindowIcon(window);
        glfwMakeContextCurrent(window);
        XSetIOErrorHandler(onConnectionLost);
        drawableLimits(driverWidth, driverHeight);
        updateLimits();
        glfwSetMonitorCallback(onMonitor);
        // A key tapped between two polls still reads as pressed at the next
        // poll: frames can be slower than a quick tap (Escape, a short W).
        glfwSetInputMode(window, GLFW_STICKY_KEYS, GLFW_TRUE);
        glfwSetKeyCallback(window, onKey);
        glfwSetCursorPosCallback(window, onCursor);
        glfwSetMouseButtonCallback(window, onMouseButton);
        glfwSetFramebufferSizeCallback(window, onFramebufferSize);
        return true;
    }

    double time() override { return glfwGetTime(); }

    int key(int gameKey) override {
        int code = toGlfw3Key(gameKey);
        if (!window || code < 0) return Release;
        if (padHolds(padHeld, gameKey)) return Press;
        return glfwGetKey(window, code) == GLFW_PRESS ? Press : Release;
    }

    void mousePosition(int& x, int& y) override {
        double cx = 0.0, cy = 0.0;
        if (window) glfwGetCursorPos(window, &cx, &cy);
        x = static_cast<int>(cx);
        y = static_cast<int>(cy);
    }

    bool windowOpened() override { return window && !glfwWindowShouldClose(window); }

    void swapBuffers() override {
        if (!window) return;
        glfwSwapBuffers(window);
        glfwPollEvents();
        readGamepads();
        keepWithinLimits();
    }

    void* procAddress(const char* name) override {
        return window ? reinterpret_cast<void*>(glfwGetProcAddress(name)) : nullptr;
    }

    void terminate() override {
        glfwSetJoystickCallback(nullptr);
        glfwSetMonitorCallback(nullptr);
        glfwTerminate();
        window = nullptr;
        padHeld = {};
    }

    bool hasGraphics() override { return window != nullptr; }

    // Never more than the driver can draw, so the viewport stays within it
    // even while a window manager ignores the size limits.
    void framebufferSize(int& width, int& height) override {
        width = height = 0;
        if (!window) return;
        glfwGetFramebufferSize(window, &width, &height);
        if (maxWidth > 0) width = std::min(width, maxWidth);
        if (maxHeight > 0) height = std::min(height, maxHeight);
    }

    void windowSize(int& width, int& height) override {
        width = height = 0;
        if (window) glfwGetWindowSize(window, &width, &height);
    }

private:
    // Every pad plugged in that GLFW's mapping database knows counts; a
    // joystick it does not know gives no state and is passed over.
    void readGamepads() {
        PadKeyBits held = 0;
        for (int jid = 0; jid <= GLFW_JOYSTICK_LAST; ++jid) {
            GLFWgamepadstate raw;
            if (!padPlugged[jid] || !glfwGetGamepadState(jid, &raw)) continue;
            GamepadState state;
            for (int i = 0; i < PadButtonCount; ++i) state.buttons[i] = raw.buttons[i] == GLFW_PRESS;
            for (int i = 0; i < PadAxisCount; ++i) state.axes[i] = raw.axes[i];
            held |= keysHeldOn(state);
        }
        updateGamepadKeys(padHeld, held);
    }

    static void onJoystick(int jid, int event) {
        if (jid < 0 || jid > GLFW_JOYSTICK_LAST) return;
        static_cast<GlfwBackend&>(glfwBackend()).padPlugged[jid] = event == GLFW_CONNECTED;
    }

    static void onKey(GLFWwindow*, int key, int, int action, int) {
        if (action == GLFW_REPEAT) return;
        int gameKey = toGameKey(key);
        if (gameKey >= 0) dispatchKey(gameKey, action == GLFW_PRESS ? Press : Release);
    }

    static void onCursor(GLFWwindow*, double x, double y) {
        dispatchMousePos(static_cast<int>(x), static_cast<int>(y));
    }

    static void onMouseButton(GLFWwindow*, int button, int action, int) {
        dispatchMouseButton(button, action == GLFW_PRESS ? Press : Release);
    }

    static void onFramebufferSize(GLFWwindow*, int, int) { sizeChanged = true; }

    // A monitor plugged in or out changes the desktop, and with it the limits.
    static void onMonitor(GLFWmonitor*, int) { monitorsChanged = sizeChanged = true; }

    // The driver's limits and the desktop's, whichever is smaller, both as a
    // hint to the window manager and as the bound keepWithinLimits holds to.
    // Window units and pixels are the same on X11, where the game runs.
    void updateLimits() {
        int desktopWidth = 0, desktopHeight = 0;
        desktopExtent(desktopWidth, desktopHeight);
        maxWidth = tighter(driverWidth, desktopWidth);
        maxHeight = tighter(driverHeight, desktopHeight);
        glfwSetWindowSizeLimits(window, GLFW_DONT_CARE, GLFW_DONT_CARE, maxWidth > 0 ? maxWidth : GLFW_DONT_CARE,
                                maxHeight > 0 ? maxHeight : GLFW_DONT_CARE);
    }

    // Without a window manager (or with one that ignores size hints) another
    // client can still resize the window past the limits; it is shrunk back
    // here, right after the events, before the next frame lets the driver
    // size its buffers to the window.
    void keepWithinLimits() {
        if (!window || !sizeChanged) return;
        sizeChanged = false;
        if (monitorsChanged) {
            monitorsChanged = false;
            updateLimits();
        }
        if (maxWidth <= 0 && maxHeight <= 0) return;
        int width = 0, height = 0;
        glfwGetFramebufferSize(window, &width, &height);
        const int fitWidth = maxWidth > 0 ? std::min(width, maxWidth) : width;
        const int fitHeight = maxHeight > 0 ? std::min(height, maxHeight) : height;
        if (fitWidth == width && fitHeight == height) return;
        int windowWidth = 0, windowHeight = 0;
        glfwGetWindowSize(window, &windowWidth, &windowHeight);
        // Window units and pixels are the same on X11; scaled for any other.
        const double scaleX = width > 0 ? static_cast<double>(windowWidth) / width : 1.0;
        const double scaleY = height > 0 ? static_cast<double>(windowHeight) / height : 1.0;
        glfwSetWindowSize(window, std::max(1, static_cast<int>(fitWidth * scaleX)),
                          std::max(1, static_cast<int>(fitHeight * scaleY)));
    }

    GLFWwindow* window = nullptr;
    bool padPlugged[GLFW_JOYSTICK_LAST + 1] = {};
    GamepadKeys padHeld;
    int driverWidth = 0;  // what the context can draw
    int driverHeight = 0;
    int maxWidth = 0;  // what the window may grow to
    int maxHeight = 0;
    static inline bool sizeChanged = false;      // since the last look, by the size callback
    static inline bool monitorsChanged = false;  // since the last look, by the monitor callback
};

}  // namespace

Backend& glfwBackend() {
    static GlfwBackend instance;
    return instance;
}

}  // namespace platform
