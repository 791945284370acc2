// The 2-D layer alone, in a real window of the size given: the game's whole
// start-up (so every HUD picture is the game's own), then one picture per HUD
// state drawn over a black frame and saved as NAME.png in the folder given,
// then the shutdown. No frame of the game runs, so each picture depends only
// on the state set here: the same build gives the same pixels every time.
// usage: hud_layout_game WIDTH HEIGHT FOLDER
#include <iostream>

#include <GL/gl.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "platform/platform.h"
#include "render/renderer.h"
#include "shell/game_loop.h"
#include "tests/support/screen_shot.h"

// The globals are built before the entry point as for the windowed game
// (windowed_game.cpp, compiled in); this program runs the start-up itself.
namespace {

void save(const std::string& file) {
    if (saveShot(file))
        std::cout << "saved " << file << std::endl;
    else
        std::cout << "could not write " << file << std::endl;
}

// The state every picture starts from: the game's start, with the heart
// monitor's scroll at a fixed point.
void resetHud() {
    Hud& h = hud();
    h.missionMenu = false;
    h.helpScreen = false;
    h.fixtureOverlay = FixtureOverlay::None;
    h.score = 0;
    h.scoreChanged = false;
    h.scoreChangedAt = 0;
    h.fpsVisible = false;
    h.carriedLetter = -1;
    h.carriedNumber = -1;
    h.rewards = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    h.announceDelay = 0;
    h.endScreen = 0;
    h.heartScroll = 0.25;
    h.recordGauge = 0;
    gameState().clock.stage = 0;
    mouseState().u = 0.5;
    mouseState().v = 0.5;
}

void shoot(const std::string& folder, const std::string& name, const std::function<void(Hud&)>& set) {
    resetHud();
    set(hud());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The colour the scene pass leaves behind (the lamp marker's), which
    // tints every picture but the end screens.
    glColor3f(1.0f, 1.0f, 0.5f);
    updateHud(gameObjects(), platform::getTime());
    drawHud(frameView());
    save(folder + "/" + name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: hud_layout_game WIDTH HEIGHT FOLDER" << std::endl;
        return 2;
    }
    WindowSettings& w = gameState().window;
    w.width = std::atoi(argv[1]);
    w.height = std::atoi(argv[2]);
    const std::string folder = argv[3];
    startUp();
    // The size the window really got, as the frame loop would take it.
    int width = 0, height = 0;
    platform::framebufferSize(width, height);
    if (width > 0 && height > 0) {
        w.width = width;
        w.height = height;
    }
    w.aspect = static_cast<float>(w.height) / static_cast<float>(w.width);
    hud().screenWidth = w.width;
    hud().screenHeight = w.height;
    hud().menuScale = static_cast<double>(w.height) / w.width;
    std::cout << "window " << w.width << " x " << w.height << std::endl;

    shoot(folder, "monitor-score", [](Hud&) {});
    shoot(folder, "menu", [](Hud& h) {
        h.missionMenu = true;
        h.rewards[1] = h.rewards[4] = h.rewards[9] = 2;
    });
    shoot(folder, "items", [](Hud& h) {
        h.score = 1234;
        h.fpsVisible = true;
        h.fpsValue = 41;
        h.carriedLetter = 2;
        h.carriedNumber = 3;
        gameState().clock.stage = 3;
    });
    shoot(folder, "pulse", [](Hud& h) {
        h.score = 2590;
        h.scoreChanged = true;
        h.scoreChangedAt = platform::getTime();
    });
    shoot(folder, "help", [](Hud& h) { h.helpScreen = true; });
    shoot(folder, "radio", [](Hud& h) { h.fixtureOverlay = FixtureOverlay::Radio; });
    shoot(folder, "record", [](Hud& h) {
        h.fixtureOverlay = FixtureOverlay::Record;
        h.recordGauge = 0.2;
    });
    for (int screen = 1; screen <= 4; ++screen)
        shoot(folder, "end-" + std::to_string(screen), [screen](Hud& h) { h.endScreen = screen; });
    shutDown();
    return 0;
}
