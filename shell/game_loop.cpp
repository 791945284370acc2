// The spine: start-up order, the steps of one frame, shutdown. Each step is one
// call, in the order the rest of the game relies on: the probes read the heading
// wrapped at the top of the frame, the missions read the wheel heights settled
// earlier in the frame, the clock reads the time taken at the frame's start.
#include "shell/game_loop.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "assets/assets.h"
#include "audio/sound_bank.h"
#include "collision/collision.h"
#include "contract/object_names.h"
#include "gameplay/body_tilt.h"
#include "gameplay/car_motion.h"
#include "gameplay/frame_timing.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "gameplay/paw_event.h"
#include "missions/missions.h"
#include "platform/platform.h"
#include "render/renderer.h"
#include "shell/controls.h"
#include "shell/exit_signals.h"
#include "shell/intro_video.h"

FrameLoop& frameLoop() {
    static FrameLoop instance;
    return instance;
}

namespace {

// Every way out that passes through exit() (the X server's loss, a window
// system error, a start-up failure) closes the sound device too; after the
// shutdown it has nothing left to do. Registered after the bank exists, so it
// runs before the bank and OpenAL are torn down.
void closeSoundAtExit() { shutdownSoundBank(); }

}  // namespace

void initialiseBeforeEntry() {
    // First, before anything is printed: a console pipe that closes must not
    // end the game, and a signal during loading ends it after the first frame.
    installExitSignals();
    GameState& g = gameState();
    g.timing.inputStepTime = platform::getTime();
    loadCollisionSet();
    buildMissionTable();
    initHud(g.window.width, g.window.height);
    loadSoundBank();
    std::atexit(closeSoundAtExit);
    loadCarShadowCasters();
}

namespace {

void openGameWindow() {
    GameState& g = gameState();
    WindowSettings& w = g.window;
    if (w.fullscreen) {
        const platform::VideoMode desktop = platform::desktopMode();
        w.width = desktop.width;
        w.height = desktop.height;
        hud().screenWidth = w.width;
        hud().screenHeight = w.height;
        hud().menuScale = static_cast<double>(w.height) / w.width;
    }
    const platform::WindowMode mode = w.fullscreen ? platform::WindowMode::Fullscreen : platform::WindowMode::Windowed;
    if (!platform::openWindow(w.width, w.height, mode)) {
        std::cout << "Could not open the game window (" << w.width << " x " << w.height << ")." << std::endl;
        platform::terminate();
        shutdownSoundBank();
        std::exit(1);
    }
    w.aspect = static_cast<float>(w.height) / static_cast<float>(w.width);
}

void settleOrBounce(const GroundHeights& ground) {
    FrameLoop& loop = frameLoop();
    CarState& car = gameState().car;
    if (!loop.collided) {
        settleWheels(ground[0], ground[1], ground[2], ground[3]);
        loop.contactSoundLatch = false;
        return;
    }
    // A contact keeps the wheels where they are; the bounce and its crash
    // happen once per contact, however many frames it lasts.
    settleWheels(car.wheelHeights[0], car.wheelHeights[1], car.wheelHeights[2], car.wheelHeights[3]);
    if (!loop.contactSoundLatch) {
        reverseOnContact();
        setSoundGain(SoundId::Crash, static_cast<float>(std::abs(car.speed) / 1000.0 / 3.0));
        playSound(SoundId::Crash);
        loop.contactSoundLatch = true;
    }
}

void fallOutTest() {
    GameState& g = gameState();
    if (g.car.y < tuning::fallOutHeight) {
        resetCar(tuning::startPlacement.x, tuning::startPlacement.y, tuning::startPlacement.z,
                 tuning::startPlacement.heading);
        g.clock.timePenalty += tuning::fallOutPenalty;
    }
}

void runMissions() {
    const CarState& car = gameState().car;
    const AxlePoint front = frontAxleMidpoint();
    if (dispatchMissions(front.x, car.wheelHeights[FrontRight], front.z, car.heading)) {
        const tuning::CarPlacement& to = jumpArmed() ? tuning::behindTheTelevision : tuning::backFromTheTelevision;
        resetCar(to.x, to.y, to.z, to.heading);
    }
}

// The player or a window manager may resize the window at any time: the
// viewport, both projections and the HUD follow the framebuffer, the mouse is
// measured against the window. A backend without a window (or a minimised
// one, whose framebuffer is empty) keeps the sizes it had.
void followWindowSize() {
    int framebufferWidth = 0, framebufferHeight = 0, windowWidth = 0, windowHeight = 0;
    platform::framebufferSize(framebufferWidth, framebufferHeight);
    platform::windowSize(windowWidth, windowHeight);
    if (framebufferWidth <= 0 || framebufferHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return;
    WindowSettings& w = gameState().window;
    w.width = framebufferWidth;
    w.height = framebufferHeight;
    w.aspect = static_cast<float>(w.height) / static_cast<float>(w.width);
    Hud& h = hud();
    h.screenWidth = windowWidth;
    h.screenHeight = windowHeight;
    h.menuScale = static_cast<double>(w.height) / w.width;
}

// Pointer objects spin by a fixed step per frame (not scaled by the frame factor).
void spinPointers() {
    for (SceneObject& object : gameObjects()) {
        if (!object.isPointer) continue;
        if (object.horizontalPointer)
            object.rotationZ += 7.0;
        else
            object.rotationY += 7.0;
    }
}

}  // namespace

void startUp() {
    GameState& g = gameState();
    playIntroVideo();
    if (!platform::init()) {
        std::cout << "Could not initialise the window system." << std::endl;
        shutdownSoundBank();
        std::exit(1);
    }
    openGameWindow();
    chooseRenderer(platform::hasGraphics());
    registerInputCallbacks();
    applyViewport(g.window);
    drawLoadingScreen(g.window);
    loadHudTextures();
    initRenderer(g.render);
    loadShadowCaster();
    loadLevel();
    gameObjects() = levelObjects();
    findMissionObjects(gameObjects());
    buildPushBoxes(names::glass, gameObjects());
    loadCarModel();
    loadPawModel();
    findPointerObjects(gameObjects());
    if (g.window.bufferObjectsSupported) {
        std::cout << "initializing vbo..." << std::endl;
        createSceneBuffers(gameObjects());
        std::cout << "vbo initialized" << std::endl;
    }
    playSound(SoundId::EngineIdle);
    playSound(SoundId::RadioNoise);
    playSound(SoundId::RadioMusic);
    frameLoop().contactSoundLatch = false;
    g.paw.phaseStart = platform::getTime();
    std::cout << "starting game loop..." << std::endl;
}

FrameView frameView() { return {gameState(), gameObjects(), hud(), mouseState(), missionTable()}; }

bool runFrame() {
    GameState& g = gameState();
    FrameLoop& loop = frameLoop();

    wrapHeading();
    beginFrame();
    loop.collided = false;
    clearContacts();
    GroundHeights ground{};
    loop.collided = probeGround(ground);
    stepObjectAnimations();
    settleOrBounce(ground);
    fallOutTest();
    runMissions();
    spinPointers();
    if (inputStepDue()) runInputStep();
    commitMove(moveStep(static_cast<float>(g.timing.frameFactor)));
    pawStep();
    gameClockStep();
    // The game layer's steps between the drawing ones run with or without a
    // window: the HUD's rules (pointer hiding, the menu after a reward, the
    // score pulse) come after the scene is drawn and before the HUD, whose
    // clock they read.
    followWindowSize();
    const FrameView frame = frameView();
    buildShadowVolume(frame);
    tiltBody(g.car);
    drawFrameScene(frame);
    updateHud(gameObjects(), platform::getTime());
    drawFrameHud(frame);
    platform::swapBuffers();  // the key and mouse callbacks run in here
    frameTimingStep();
    return platform::getKey(platform::KeyEsc) == platform::Release && platform::windowOpened() && exitSignal() == 0;
}

void shutDown() {
    if (gameState().window.bufferObjectsSupported) deleteSceneBuffers();
    platform::terminate();
    // The device must be closed before the process ends, or OpenAL Soft's own
    // exit handler reports it as left open.
    shutdownSoundBank();
}

int runGame() {
    startUp();
    while (runFrame()) {}
    const int signal = exitSignal();
    if (signal != 0) std::cout << "Ending on " << exitSignalName(signal) << "." << std::endl;
    shutDown();
    // The shell's convention for a process ended by a signal.
    return signal != 0 ? 128 + signal : 0;
}
