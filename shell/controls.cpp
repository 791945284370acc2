// Keyboard and mouse controls. Depends on the car motion and camera values,
// the render settings and the HUD, the asset texture table, the missions'
// fixture keys, the paw event and the sound bank.
#include "shell/controls.h"

#include <iostream>
#include <string_view>

#include "assets/assets.h"
#include "audio/sound_bank.h"
#include "gameplay/car_motion.h"
#include "gameplay/frame_timing.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "gameplay/paw_event.h"
#include "missions/missions.h"
#include "platform/platform.h"
#include "render/renderer.h"
#include "shell/game_loop.h"

namespace {

// Polls the key's state at the moment of the call, so a key kept down counts in each input step;
// keyCallback sees a press only as a single event.
bool held(int key) { return platform::getKey(key) == platform::Press; }

// The menu's click rows: each task's strict mouseV band and the pointers a
// click on it reveals. The task order decides which row a task is.
struct MenuRow {
    // The enum's integer value is the row number that mouseButtonCallback passes to revealPointers
    // and menuRow looks up.
    Task task;
    // mouseV grows upwards, so the row with the highest band sits nearest the top of the window.
    double low, high;
    // Slots a row does not fill are null, which ends the loop in revealPointers; Help fills all
    // five and ends it by the array's length.
    const char* pointers[5];
};

// A row more than taskCount does not compile. A row too few would be zero-filled, and its band
// from 0 to 0 could match no click.
constexpr MenuRow menuRows[taskCount] = {
    {Task::Lamp, 0.85, 0.9, {names::lampPointer}},
    {Task::PhoneNumbers,
     0.8,
     0.85,
     {names::telephonePointer, names::phoneNotePointers[0], names::phoneNotePointers[1], names::phoneNotePointers[2]}},
    {Task::Radio, 0.75, 0.8, {names::radioPointer}},
    {Task::Book, 0.7, 0.75, {names::bookPointer}},
    {Task::Help,
     0.65,
     0.7,
     {names::notebookPointer, names::letterKeyPointers[0], names::letterKeyPointers[1], names::letterKeyPointers[2],
      names::letterKeyPointers[3]}},
    {Task::Glass, 0.6, 0.65, {names::glassPointer}},
    {Task::Television, 0.55, 0.6, {names::televisionPointer, names::televisionJumpPointer}},
    {Task::Cup, 0.5, 0.55, {names::cupPointer}},
    {Task::Record, 0.45, 0.5, {names::recordPointer}},
};

// A click that reveals a task's pointers costs points (refused, like any
// purchase, when the score cannot pay them).
constexpr int32_t revealCost = 10;

// Searches by task value instead of indexing, so the table's order need not follow the enum. The
// result points into the constant table, or is null for a number no row has.
const MenuRow* menuRow(int row) {
    for (const MenuRow& entry : menuRows)
        if (static_cast<int>(entry.task) == row) return &entry;
    return nullptr;
}

// Compares the text, not the pointers. The slot found here is also the index into the HUD's
// pointerIndex; -1 means the name is not in pointerNames.
int pointerSlot(const char* name) {
    for (int i = 0; i < pointerNameCount; ++i)
        if (std::string_view(pointerNames[i]) == name) return i;
    return -1;
}

const char* onOff(bool on, const char* whenOn, const char* whenOff) { return on ? whenOn : whenOff; }

// Every texture object already holds its whole mip chain, so a filter change
// sets the filters again instead of reading the files anew.
void refilterTextures() {
    // Reads the settings as they stand, so callers must change bilinear or mipmapMode before
    // calling.
    const RenderSettings& r = gameState().render;
    applyTextureFilters(r.bilinear, r.mipmapMode);
}

// Keeps brightness within 0 to 1: at 0.98 a step of 0.05 gives 1.03, which is stored, applied and
// printed as 1.
void changeBrightness(float delta) {
    float& b = gameState().render.brightness;
    b += delta;
    if (b < 0.0f) b = 0.0f;
    if (b > 1.0f) b = 1.0f;
    applyBrightness(b);
    std::cout << "Brightness: " << b << std::endl;
}

}  // namespace

int& endScreenCounter() {
    static int counter = 0;
    return counter;
}

void registerInputCallbacks() {
    platform::setKeyCallback(keyCallback);
    platform::setMousePosCallback(mousePosCallback);
    platform::setMouseButtonCallback(mouseButtonCallback);
}

// One polled input step: clear the last step's inputs, gather the held keys into the car and
// camera, then let driveStep work on the result. runFrame calls it only when a step is due, ahead
// of the frame's commitMove.
void runInputStep() {
    GameState& g = gameState();
    CarState& car = g.car;
    CameraState& cam = g.camera;

    updateListener(car.x, car.y, car.z);

    // These hold for one step only. Without the reset, a released key would go on steering,
    // braking or turning the camera.
    car.turnRate = 0.0f;
    cam.zoomRate = 0;
    cam.yawRate = 0;
    car.braking = false;
    car.accelerating = false;
    car.steering = false;
    car.drivingInput = NoInput;

    if (held(platform::KeySpace)) car.braking = true;
    // While a crash is being bounced off, the pedals do nothing.
    if (!frameLoop().contactSoundLatch) {
        // Both pedals are told their state even when up, unlike steering, which is called only
        // while held. settleOrBounce sets the latch on a contact and clears it on the first frame
        // without one.
        forwardKey(held('W'));
        backKey(held('S'));
    }
    if (held('A')) {
        steerLeft();
        car.drivingInput = InputLeft;
    }
    // With A and D both down, both steering calls run and drivingInput ends as InputRight.
    if (held('D')) {
        steerRight();
        car.drivingInput = InputRight;
    }

    if (g.render.debugMode && held('Q')) {
        // Wheels and body move by the same amount, so the car rises without changing its height
        // over its wheels.
        for (float& w : car.wheelHeights) w += 0.5f;
        car.y += 0.5f;
    }
    if (g.render.debugMode && held('Y')) {
        for (float& w : car.wheelHeights) w -= 0.5f;
        car.y -= 0.5f;
    }

    // The arrow keys come after the driving keys, so their yaw wins.
    if (held(platform::KeyUp) && cam.pitch < tuning::pitchHighest) cam.pitch += tuning::pitchStep;
    // The limit is tested before the step, so the pitch can end up to one step past it.
    if (held(platform::KeyDown) && cam.pitch > tuning::pitchLowest) cam.pitch -= tuning::pitchStep;
    if (held(platform::KeyLeft)) {
        cam.yawRate = tuning::arrowYawRate;
        cam.yawHeld = true;
    }
    if (held(platform::KeyRight)) {
        cam.yawRate = -tuning::arrowYawRate;
        cam.yawHeld = true;
    }

    // Must follow all the key tests, since the flags and rates set above are this step's input.
    driveStep();
    endInputStep();
}

void keyCallback(int key, int action) {
    // Releases are dropped here, so letting go of a key does not undo its toggle.
    if (action != platform::Press) return;
    GameState& g = gameState();
    RenderSettings& r = g.render;

    switch (key) {
    case 'C': togglePaw(); break;
    case 'F':
        // Printed before the flip, so the texts are swapped: the mode being on now means it is
        // about to be disabled. The M key does the same, while F4 and F6 flip first.
        std::cout << onOff(g.car.fallingMode, "Falling mode disabled.", "Falling mode enabled.") << std::endl;
        g.car.fallingMode = !g.car.fallingMode;
        break;
    case 'L': g.paw.visible = !g.paw.visible; break;
    case 'M':
        std::cout << onOff(r.debugMode, "debug mode off", "debug mode on") << std::endl;
        r.debugMode = !r.debugMode;
        break;
    case 'O': {
        int& counter = endScreenCounter();
        // Runs 0, 1, 2, 3, 4 and back to 0.
        counter = counter < 4 ? counter + 1 : 0;
        hud().endScreen = counter;
        break;
    }
    case 'T': r.bodyTexture = r.bodyTexture == 0 ? 7 : 0; break;
    case 'V': r.showShadowVolumes = !r.showShadowVolumes; break;
    case 'Z':
        // The same placement fallOutTest uses, but without its time penalty.
        resetCar(tuning::startPlacement.x, tuning::startPlacement.y, tuning::startPlacement.z,
                 tuning::startPlacement.heading);
        clearFixtureSuppression();
        break;
    case platform::keyF(1): toggleHelp(); break;
    case platform::keyF(2): r.showFps = !r.showFps; break;
    case platform::keyF(3):
        r.wireframe = !r.wireframe;
        applyPolygonMode(r.wireframe);
        break;
    case platform::keyF(4):
        r.bilinear = !r.bilinear;
        refilterTextures();
        std::cout << onOff(r.bilinear, "Bilinear on.", "Nearest Neighbor on.") << std::endl;
        break;
    case platform::keyF(5): {
        // Steps through 0, 1, 2 and back to 0. The names below are indexed by the same value, so
        // their order must match the enum's.
        r.mipmapMode = static_cast<MipmapMode>((static_cast<int>(r.mipmapMode) + 1) % 3);
        refilterTextures();
        static constexpr const char* names[3] = {"Mipmapping off.", "Mipmapping nearest neighbor.",
                                                 "Mipmapping linear."};
        std::cout << names[static_cast<int>(r.mipmapMode)] << std::endl;
        break;
    }
    case platform::keyF(6):
        // startUp creates the scene buffers only when they are supported, so the setting must stay
        // untouched otherwise.
        if (!g.window.bufferObjectsSupported) {
            std::cout << "Current executable does not support Vertex Buffer Objects." << std::endl;
            break;
        }
        r.useBufferObjects = !r.useBufferObjects;
        g.timing.calibrating = true;
        std::cout << onOff(r.useBufferObjects, "Vertex Buffer Objects activated.", "Vertex Arrays activated.")
                  << std::endl;
        break;
    case platform::keyF(7):
        if (r.useDisplayLists) {
            deleteSceneDisplayList();
            r.useDisplayLists = false;
            std::cout << "Displaylists deactivated." << std::endl;
        } else {
            r.useDisplayLists = true;
            std::cout << "DEBUG: Displaylists activated. (Causes problems with animated mission objects.)" << std::endl;
        }
        // Called on both paths, once useDisplayLists has its new value.
        rebuildSceneDisplayList();
        g.timing.calibrating = true;
        break;
    case platform::keyF(8):
        if (r.frustumCulling) {
            r.frustumCulling = false;
            std::cout << "Frustum Culling deactivated." << std::endl;
        } else {
            r.frustumCulling = true;
            std::cout << "Frustum Culling activated." << std::endl;
        }
        g.timing.calibrating = true;
        break;
    case platform::keyF(9): r.transparency = !r.transparency; break;
    case platform::keyF(10): changeBrightness(-0.05f); break;
    case platform::keyF(11): changeBrightness(0.05f); break;
    case platform::KeyTab:
        leaveFixture();
        toggleMissionMenu();
        break;
    default: break;
    }
}

void mousePosCallback(int x, int y) {
    MouseState& m = mouseState();
    const Hud& h = hud();
    m.x = x;
    m.y = y;
    // The cast keeps the division from truncating to whole numbers. followWindowSize ignores empty
    // windows, so it never stores a zero size here.
    m.u = static_cast<double>(x) / h.screenWidth;
    // Flips the axis, as y counts down from the top: in a window 600 high, y = 75 gives 0.875,
    // inside the Lamp row.
    m.v = 1.0 - static_cast<double>(y) / h.screenHeight;
}

void mouseButtonCallback(int button, int action) {
    if (button != platform::MouseButtonLeft || action != platform::Press) return;
    // The click carries no position of its own; it uses the one mousePosCallback stored last.
    const MouseState& m = mouseState();
    // The rows' horizontal extent: in a window 800 wide, roughly x = 133 to 679.
    if (!(m.u > 0.165 && m.u < 0.85)) return;
    for (const MenuRow& band : menuRows) {
        // Neighbouring bands share an edge and both tests are strict, so a click matches at most
        // one row, and one exactly on an edge matches none.
        if (m.v > band.low && m.v < band.high) {
            revealPointers(static_cast<int>(band.task));
            return;
        }
    }
}

// Goes from row to pointer names, from each name to its slot, and from the slot to an index into
// gameObjects, whose object is made visible.
void revealPointers(int row) {
    const MenuRow* entry = menuRow(row);
    if (!entry) return;  // not a row of the menu
    const Hud& h = hud();
    std::vector<SceneObject>& objects = gameObjects();
    for (const char* name : entry->pointers) {
        if (!name) break;
        const int slot = pointerSlot(name);
        // A slot of -1 must not reach pointerIndex, so it becomes an index that the test below
        // rejects.
        const int index = slot < 0 ? -1 : h.pointerIndex[slot];
        // A pointer the level lacks is skipped rather than showing object 0.
        if (index >= 0 && index < static_cast<int>(objects.size())) objects[index].visible = true;
    }
    // Taken from the same clock whose time runFrame hands to updateHud.
    hud().lastRevealTime = platform::getTime();
    addScore(-revealCost);
}
