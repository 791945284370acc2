// Headless game harness for tests: see game_harness.h.
#include "tests/support/game_harness.h"

#include <filesystem>

#include "assets/assets.h"
#include "audio/sound_bank.h"
#include "core/controls.h"
#include "core/game_loop.h"
#include "missions/missions.h"
#include "render/hud.h"

void resetGameGlobals() {
    gameState() = GameState{};
    frameLoop() = FrameLoop{};
    gameObjects().clear();
    resetLevel();
    resetCollisionSet();
    initHud(1024, 768);
    mouseState() = MouseState{};
    endScreenCounter() = 0;
    resetMissions();
}

GameHarness::GameHarness(double framesPerSecond) : backend(framesPerSecond) {
    resetGameGlobals();
    platform::useBackend(backend);
}

GameHarness::~GameHarness() {
    platform::setKeyCallback(nullptr);
    platform::setMousePosCallback(nullptr);
    platform::setMouseButtonCallback(nullptr);
    platform::useBackend(platform::glfwBackend());
}

CollisionMesh& GameHarness::collision(int region) { return collisionSet().meshes[region]; }

void GameHarness::loadBeforeEntry(const std::string& dataFolder) {
    loadCollisionSet(collisionSet(), dataFolder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dataFolder);
    shutdownSoundBank();
    loadSoundBank();
    std::filesystem::current_path(previous);
}

void GameHarness::start(const std::string& dataFolder) {
    const std::filesystem::path previous = std::filesystem::current_path();
    if (!dataFolder.empty()) std::filesystem::current_path(dataFolder);
    startUp();
    if (!dataFolder.empty()) std::filesystem::current_path(previous);
}

bool GameHarness::frame() {
    ++frames;
    return runFrame();
}

void GameHarness::runUntil(double time) {
    while (backend.now() < time) frame();
}

bool GameHarness::runUntil(const std::function<bool()>& done, double timeLimit) {
    while (backend.now() < timeLimit) {
        frame();
        if (done()) return true;
    }
    return false;
}
