// Headless game harness for tests: see game_harness.h.
#include "tests/support/game_harness.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "assets/assets.h"
#include "audio/sound_bank.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "missions/missions.h"
#include "shell/controls.h"
#include "shell/game_loop.h"

// Connects the tests to the real game: the harness resets the process-wide records, puts its
// headless backend in place of the window, and then calls the game's own start-up and frame
// functions. The records are reset on construction, so changes a test makes before start() are
// there when start-up runs. Running until a time or a condition is repeated calls of frame(), with
// the backend's clock deciding when to stop.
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
    // The backend is a member and is destroyed right after this body, so the platform must be
    // moved off it first.
    platform::useBackend(platform::glfwBackend());
}

// Gives access to the live collision set. The constructor resets that set, so a mesh stored here
// lasts only for this harness.
CollisionMesh& GameHarness::collision(int region) { return collisionSet().meshes[region]; }

void GameHarness::loadBeforeEntry(const std::string& dataFolder) {
    // Takes the folder as an argument and runs before the directory changes; afterwards a relative
    // folder would be looked up inside itself.
    loadCollisionSet(collisionSet(), dataFolder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dataFolder);
    // The reset of the records leaves the sound bank alone, so one loaded earlier is shut down
    // before loading again.
    shutdownSoundBank();
    loadSoundBank();
    std::filesystem::current_path(previous);
}

void GameHarness::start(const std::string& dataFolder) {
    const std::filesystem::path previous = std::filesystem::current_path();
    if (!dataFolder.empty()) std::filesystem::current_path(dataFolder);
    startUp();
    if (!dataFolder.empty()) std::filesystem::current_path(previous);
    // Without a display, libmpv's video output closes descriptor 0 while the
    // intro gives up. The next file opened would take its place and be closed
    // by the next start-up (gtest's saved stdout, for one), so it is filled again.
    if (fcntl(0, F_GETFD) == -1) {
        const int fd = open("/dev/null", O_RDONLY);
        // open() takes the lowest free descriptor, which is normally 0 itself, and then it must
        // stay open. Only a higher one is copied to 0 and closed.
        if (fd > 0) {
            dup2(fd, 0);
            close(fd);
        }
    }
}

bool GameHarness::frame() {
    // Uses the count before it is raised, so the first frame asks for length 0. The backend wants
    // a rate: a length of 0.05 s becomes 20 frames per second.
    if (frameLengths) backend.setFrameRate(1.0 / frameLengths(frames));
    ++frames;
    return runFrame();
}

void GameHarness::runUntil(double time) {
    while (backend.now() < time) frame();
}

// The condition is tested only after a frame, so a clock already at the limit gives false without
// asking it. A frame that passes the limit can still return true.
bool GameHarness::runUntil(const std::function<bool()>& done, double timeLimit) {
    while (backend.now() < timeLimit) {
        frame();
        if (done()) return true;
    }
    return false;
}

std::vector<double> unevenFrameLengths(const UnevenFrames& profile, int count) {
    std::mt19937 random(profile.seed);
    // The bounds swap places because the longest frame has the lowest rate: 1/12 s and 1/75 s give
    // 12 to 75.
    std::uniform_real_distribution<double> rate(1.0 / profile.longest, 1.0 / profile.shortest);
    std::uniform_int_distribution<int> run(1, profile.longestRun);
    std::vector<double> lengths;
    lengths.reserve(count);
    while (static_cast<int>(lengths.size()) < count) {
        // These frames draw no random numbers, so the same seed gives the same runs after them as
        // it would without them.
        if (profile.calibrationLength > 0 && static_cast<int>(lengths.size()) < profile.calibrationFrames) {
            lengths.push_back(profile.calibrationLength);
            continue;
        }
        const double length = 1.0 / rate(random);
        // The last run is cut short where needed, so the result has exactly the requested number
        // of frames.
        for (int k = run(random); k > 0 && static_cast<int>(lengths.size()) < count; --k) lengths.push_back(length);
    }
    return lengths;
}
