// Platform layer: window, input and timer operations in the shape the game was
// written against (GLFW 2: one window, key codes as listed below, a timer that
// starts at 0 on init, callbacks run from inside the buffer swap).
//
// Every time read and every key poll of the game goes through this header, so
// a test can install a headless backend with a virtual clock and scripted keys
// and run the real frame loop without a window. The default backend is GLFW 3.
#pragma once

namespace platform {

// Key codes inside the game: printable keys are their upper-case characters.
inline constexpr int KeySpace = 32;
inline constexpr int KeyEsc = 257;
inline constexpr int KeyF1 = 258;  // F1..F11 are 258..268
inline constexpr int KeyF11 = 268;
inline constexpr int KeyUp = 283;
inline constexpr int KeyDown = 284;
inline constexpr int KeyLeft = 285;
inline constexpr int KeyRight = 286;
inline constexpr int KeyTab = 293;
constexpr int keyF(int n) { return KeyF1 + n - 1; }

inline constexpr int Release = 0;
inline constexpr int Press = 1;
inline constexpr int MouseButtonLeft = 0;

using KeyCallback = void (*)(int key, int action);
using MousePosCallback = void (*)(int x, int y);
using MouseButtonCallback = void (*)(int button, int action);

struct VideoMode {
    int width = 0;
    int height = 0;
};

enum class WindowMode { Windowed, Fullscreen };

// What sits under the free functions below. Implementations report input
// events through the dispatch functions at the end of this header.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool init() = 0;
    virtual VideoMode desktopMode() = 0;
    virtual bool openWindow(int width, int height, WindowMode mode) = 0;
    virtual double time() = 0;
    virtual int key(int key) = 0;
    virtual void mousePosition(int& x, int& y) = 0;
    virtual bool windowOpened() = 0;
    virtual void swapBuffers() = 0;  // also polls events, which run the callbacks
    virtual void* procAddress(const char* name) = 0;
    virtual void terminate() = 0;
    virtual bool hasGraphics() = 0;  // an OpenGL context is current
    // The sizes the window has now, which the player or a window manager may
    // change at any time: the framebuffer in pixels, the window in the units
    // mouse positions come in (they differ on high-density screens). A
    // backend without a window leaves both at 0.
    virtual void framebufferSize(int& width, int& height) { width = height = 0; }
    virtual void windowSize(int& width, int& height) { width = height = 0; }
};

// The GLFW 3 backend, used unless another one is installed.
Backend& glfwBackend();
void useBackend(Backend& backend);
Backend& backend();

bool init();
VideoMode desktopMode();
bool openWindow(int width, int height, WindowMode mode);
void setKeyCallback(KeyCallback callback);
void setMousePosCallback(MousePosCallback callback);  // calls it once at once, as GLFW 2 did
void setMouseButtonCallback(MouseButtonCallback callback);
double getTime();
int getKey(int key);
bool windowOpened();
void swapBuffers();
void* getProcAddress(const char* name);
void terminate();
bool hasGraphics();
void framebufferSize(int& width, int& height);
void windowSize(int& width, int& height);

// Called by backends when the window reports input.
void dispatchKey(int key, int action);
void dispatchMousePos(int x, int y);
void dispatchMouseButton(int button, int action);

}  // namespace platform
