// The demo's screenshots and its end. Depends on the autopilot, its backend,
// the game state, the missions and the HUD (read only), OpenGL and stb.
#include "tools/autopilot/demo.h"

#include <GL/gl.h>
#include <stb/stb_image_write.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "missions/missions.h"
#include "tools/autopilot/autopilot.h"
#include "tools/autopilot/pilot_backend.h"

namespace {

// Names of the mission menu's reward rows 1..9.
constexpr std::array<const char*, 10> rewardNames = {"",     "lamp",  "phone-numbers", "radio", "book",
                                                     "help", "glass", "television",    "cup",   "record"};

// What each end screen means.
constexpr std::array<const char*, 5> endScreenNames = {"", "a fast win", "a win", "a slow win", "time is up"};

// Long enough after a reward for the mission menu to open with its new mark.
constexpr double afterReward = 1.2;
constexpr double afterStart = 1.0;
constexpr double afterEndScreen = 1.5;

struct Demo {
    std::filesystem::path folder;
    Autopilot pilot;
    PilotBackend* backend = nullptr;
    int shots = 0;
    double firstFrame = -1;
    bool startShot = false;
    std::array<int, 10> rewardsSeen{};
    bool jumpSeen = false;
    int endScreen = 0;
    bool endSeen = false;
    bool finished = false;
    size_t recoveriesSeen = 0;
    struct Pending {
        double at;
        std::string name;
    };
    std::vector<Pending> pending;
    // While one task is left: the picture of the frame before, since the
    // frame that finishes the last task already shows the end screen.
    std::vector<unsigned char> previousFrame;
    int previousWidth = 0, previousHeight = 0;
};

Demo& demo() {
    static Demo instance;
    return instance;
}

// The frame about to be shown, bottom row first.
void readFrame(std::vector<unsigned char>& pixels, int& width, int& height) {
    const WindowSettings& window = gameState().window;
    width = window.width;
    height = window.height;
    pixels.resize(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
}

void writeScreenshot(const std::string& name, const std::vector<unsigned char>& pixels, int width, int height) {
    Demo& d = demo();
    char number[8];
    std::snprintf(number, sizeof number, "%02d-", d.shots++);
    const std::filesystem::path file = d.folder / (number + name + ".png");
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(file.c_str(), width, height, 3, pixels.data(), width * 3))
        std::cout << "demo: saved " << file.string() << std::endl;
    else
        std::cout << "demo: could not write " << file.string() << std::endl;
}

void saveScreenshot(const std::string& name) {
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    readFrame(pixels, width, height);
    writeScreenshot(name, pixels, width, height);
}

int openTasks(const Hud& h) {
    int open = 0;
    for (int row = 1; row <= 9; ++row) open += h.rewards[row] != 2;
    return open;
}

// The game time is often 0: the points already earned pay for more seconds
// than have passed. The clock since the first frame says how long it took.
void report(const std::string& what) {
    const GameState& g = gameState();
    std::cout << "demo: " << what << " after " << static_cast<int>(platform::getTime() - demo().firstFrame)
              << " s, game time " << static_cast<int>(g.clock.gameTime) << " s, score " << hud().score << std::endl;
}

// Runs before every buffer swap: notices what the game shows and takes the
// screenshots that have come due.
void watchFrame() {
    Demo& d = demo();
    const double now = platform::getTime();
    if (d.firstFrame < 0) d.firstFrame = now;
    if (!d.startShot && now > d.firstFrame + afterStart) {
        d.startShot = true;
        d.pending.push_back({now, "start"});
    }
    const Hud& h = hud();
    for (int row = 1; row <= 9; ++row) {
        if (h.rewards[row] == 2 && d.rewardsSeen[row] != 2) {
            report(std::string(rewardNames[row]) + " done");
            // The last task's end screen covers its own frame: the picture is
            // the frame before, the task's last moment.
            if (h.endScreen != 0 && !d.previousFrame.empty())
                writeScreenshot(rewardNames[row], d.previousFrame, d.previousWidth, d.previousHeight);
            else
                d.pending.push_back({now + afterReward, rewardNames[row]});
        }
        d.rewardsSeen[row] = h.rewards[row];
    }
    if (missionProgress().flags[JumpDone] && !d.jumpSeen) {
        d.jumpSeen = true;
        report("jump through the television done");
        d.pending.push_back({now + afterReward, "jump"});
    }
    for (; d.recoveriesSeen < d.pilot.recoveries.size(); ++d.recoveriesSeen) {
        const Recovery& r = d.pilot.recoveries[d.recoveriesSeen];
        std::cout << "demo: recovery on \"" << r.route << "\": " << r.reason << "; " << r.action << std::endl;
    }
    if (h.endScreen != 0 && !d.endSeen) {
        d.endSeen = true;
        d.endScreen = h.endScreen;
        report("end screen " + std::to_string(h.endScreen));
        std::cout << "demo: result: end screen " << h.endScreen << " (" << endScreenNames[h.endScreen] << "), score "
                  << h.score << ", game time " << static_cast<int>(gameState().clock.gameTime) << " s, "
                  << static_cast<int>(now - d.firstFrame) << " s of driving, " << d.pilot.recoveries.size()
                  << " recoveries" << std::endl;
        d.pending.push_back({now + afterEndScreen, "end-screen"});
    }
    if (openTasks(h) == 1 && h.endScreen == 0)
        readFrame(d.previousFrame, d.previousWidth, d.previousHeight);
    else
        d.previousFrame.clear();
    if (d.pilot.gaveUp && !d.finished) {
        std::cout << "demo: the autopilot gave up: " << d.pilot.failure << std::endl;
        d.pending.push_back({now, "gave-up"});
    }

    for (auto it = d.pending.begin(); it != d.pending.end();) {
        if (now < it->at) {
            ++it;
            continue;
        }
        saveScreenshot(it->name);
        const bool last = it->name == "end-screen" || it->name == "gave-up";
        it = d.pending.erase(it);
        if (last && !d.finished) {
            d.finished = true;
            d.backend->pressEscape();
        }
    }
}

}  // namespace

void installDemoPilot(const std::string& folder) {
    Demo& d = demo();
    d.folder = folder;
    std::error_code error;
    std::filesystem::create_directories(d.folder, error);
    // The map of the room's ways, built now rather than in the middle of the
    // first recovery (the collision set and the mission table are loaded).
    d.pilot.graph = std::make_shared<const roomgraph::Graph>(roomgraph::buildGraph());
    static PilotBackend backend(platform::glfwBackend(), d.pilot);
    backend.beforeSwap = watchFrame;
    d.backend = &backend;
    platform::useBackend(backend);
    std::cout << "demo: the autopilot drives; screenshots go to " << d.folder.string() << std::endl;
}

int finishDemo(int gameExitCode) {
    const Demo& d = demo();
    if (d.pilot.gaveUp) return 2;
    // Time up, or the window closed before an end screen: not the win the demo is for.
    if (d.endScreen < 1 || d.endScreen > 3) {
        if (d.endScreen == 0) std::cout << "demo: the game ended before an end screen" << std::endl;
        return 3;
    }
    return gameExitCode;
}
