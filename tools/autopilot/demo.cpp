// The demo's screenshots and its end. Depends on the autopilot, its backend,
// the game state, the missions and the HUD (read only), OpenGL and stb.
#include "tools/autopilot/demo.h"

#include <GL/gl.h>
#include <stb/stb_image_write.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "core/game_state.h"
#include "missions/missions.h"
#include "render/hud.h"
#include "tools/autopilot/autopilot.h"
#include "tools/autopilot/pilot_backend.h"

namespace {

// Names of the mission menu's reward rows 1..9.
constexpr std::array<const char*, 10> rewardNames = {
    "", "lamp", "phone-numbers", "radio", "book", "help", "glass", "television", "cup", "record"};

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
    bool endSeen = false;
    bool finished = false;
    struct Pending {
        double at;
        std::string name;
    };
    std::vector<Pending> pending;
};

Demo& demo() {
    static Demo instance;
    return instance;
}

void saveScreenshot(const std::string& name) {
    Demo& d = demo();
    const WindowSettings& window = gameState().window;
    std::vector<unsigned char> pixels(static_cast<size_t>(window.width) * window.height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, window.width, window.height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    char number[8];
    std::snprintf(number, sizeof number, "%02d-", d.shots++);
    const std::filesystem::path file = d.folder / (number + name + ".png");
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(file.c_str(), window.width, window.height, 3, pixels.data(), window.width * 3))
        std::cout << "demo: saved " << file.string() << std::endl;
    else
        std::cout << "demo: could not write " << file.string() << std::endl;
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
            d.pending.push_back({now + afterReward, rewardNames[row]});
        }
        d.rewardsSeen[row] = h.rewards[row];
    }
    if (missionProgress().flags[JumpDone] && !d.jumpSeen) {
        d.jumpSeen = true;
        report("jump through the television done");
        d.pending.push_back({now + afterReward, "jump"});
    }
    if (h.endScreen != 0 && !d.endSeen) {
        d.endSeen = true;
        report("end screen " + std::to_string(h.endScreen));
        d.pending.push_back({now + afterEndScreen, "end-screen"});
    }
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
    static PilotBackend backend(platform::glfwBackend(), d.pilot);
    backend.beforeSwap = watchFrame;
    d.backend = &backend;
    platform::useBackend(backend);
    std::cout << "demo: the autopilot drives; screenshots go to " << d.folder.string() << std::endl;
}

int finishDemo(int gameExitCode) { return demo().pilot.gaveUp ? 2 : gameExitCode; }
