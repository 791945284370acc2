// The frame benchmark's game: the windowed game (1024 x 768, buffer objects)
// held still at one of four placements, on a clock that moves 1/30 s per
// frame so that every run draws the same frames. After a warm-up it measures
// the CPU time of the whole process (every thread, Mesa's rasteriser workers
// included) over a number of frames, prints one line and quits; or it saves
// the last frame as a picture for the same-picture test.
//
// usage: frame_game PLACEMENT [--frames N] [--warmup N] [--shot FILE.png] [--plain] [--lamp-open]
//                            [--interleave N] [--setting NAME]...
//   PLACEMENT: start, podium (by the glasses), tv (the television corner),
//              paw (the start with the paw held in view)
//   --plain:   draw every frame by the straightforward path
//   --lamp-open: the lamp lights the whole room, as after its task, so the
//              car's shadow shows wherever it falls
//   --interleave N: switch between the fast and the plain path every N frames
//              and give the median CPU time of a frame by each; the first
//              frame after a switch counts for neither. On a shared machine
//              this ratio is steadier than one between two runs, since both
//              paths meet the same load within a fraction of a second.
//   --setting NAME: one of the settings keys' drawing paths switched on from
//              the start (repeatable): culling (F8), display-list (F7),
//              opaque (F9: no transparency), debug (the trigger boxes),
//              shadow-volumes (their wireframe over the frame), white-car;
//              for before-and-after pictures of those paths
//
// It uses only what the game core offered before the frame work (state, the
// platform backend, the windowed test game), so the same file builds against
// an older commit for a before-and-after run (build_other.sh).
#include <iostream>

#include <GL/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/render/cpu_clock.h"
#include "platform/platform.h"
#include "render/renderer.h"
// Before the folders became layers the game's state lived in core/ and the
// HUD's record in render/, and the lamp's cone was set through the renderer.
#if __has_include("gameplay/game_state.h")
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#define FRAME_GAME_LAYERED 1
#else
#include "core/game_state.h"
#include "render/hud.h"
#define FRAME_GAME_LAYERED 0
#endif
#include "tests/support/car_placement.h"
#include "tests/support/windowed_game.h"

#if __has_include("render/frame_path.h")
#include "render/frame_path.h"
#define FRAME_GAME_HAS_PLAIN_PATH 1
#else
#define FRAME_GAME_HAS_PLAIN_PATH 0
#endif

namespace {

struct Placement {
    const char* name;
    bool gameStart;  // where the game itself puts the car; else the values below
    double x, z, heading, ground;
    bool paw;
};

// Positions of the car's reference point (the rear-left wheel), as the routes
// of the default world give them.
constexpr Placement placements[] = {
    {"start", true, 0, 0, 0, 0, false},
    {"podium", false, 4.0, -96.1, 65.0, 10.0, false},
    {"tv", false, 125.3, -202.1, 25.0, 52.0, false},
    {"paw", true, 0, 0, 0, 0, true},
};

struct Options {
    const Placement* placement = nullptr;
    int frames = 300;
    int warmup = 60;
    std::string shot;
    bool plain = false;
    bool lampOpen = false;
    std::vector<std::string> settings;
    int interleave = 0;  // frames per turn of each path; 0: one path throughout
};

// Per-frame CPU times of the two paths while they take turns.
struct PathTimes {
    std::vector<double> fast, plain;
};

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The paw halfway down its swing, shown every frame; its event never starts,
// so it neither strikes nor leaves.
void holdPaw() {
    PawEvent& paw = gameState().paw;
    paw.active = false;
    paw.visible = true;
    paw.angle = 20.0;
    paw.phaseStart = platform::getTime();
}

bool saveShot(const std::string& file) {
    const WindowSettings& window = gameState().window;
    std::vector<unsigned char> pixels(static_cast<size_t>(window.width) * window.height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, window.width, window.height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(file.c_str(), window.width, window.height, 3, pixels.data(), window.width * 3) != 0;
}

class BenchBackend final : public platform::Backend {
public:
    BenchBackend(platform::Backend& beneath, const Options& options) : beneath(beneath), options(options) {}

    bool init() override { return beneath.init(); }
    platform::VideoMode desktopMode() override { return beneath.desktopMode(); }
    bool openWindow(int width, int height, platform::WindowMode mode) override {
        return beneath.openWindow(width, height, mode);
    }
    // Each read moves the clock a little, as a real clock would between two reads.
    double time() override { return clock += 1e-6; }
    int key(int key) override {
        if (key == platform::KeyEsc) return done ? platform::Press : platform::Release;
        return platform::Release;
    }
    void mousePosition(int& x, int& y) override { x = y = 0; }
    bool windowOpened() override { return beneath.windowOpened(); }
    void swapBuffers() override;
    void* procAddress(const char* name) override { return beneath.procAddress(name); }
    void terminate() override { beneath.terminate(); }
    bool hasGraphics() override { return beneath.hasGraphics(); }
#if FRAME_GAME_HAS_PLAIN_PATH  // the platform layer of the same commit reports the window's size
    void framebufferSize(int& width, int& height) override { beneath.framebufferSize(width, height); }
    void windowSize(int& width, int& height) override { beneath.windowSize(width, height); }
#endif

private:
    platform::Backend& beneath;
    Options options;
    double clock = 0.0;
    int frame = 0;
    bool done = false;
    double cpuStart = 0.0, wallStart = 0.0;
    double frameStart = 0.0;
    PathTimes times;

    void takeTurns(int shown);
    void reportTurns() const;
};

// Called after each swap with the number of the frame just shown (counted
// from the first measured one): files its CPU time under its path, unless it
// opened its path's turn, and picks the path of the next frame.
void BenchBackend::takeTurns(int shown) {
#if FRAME_GAME_HAS_PLAIN_PATH
    const int n = options.interleave;
    auto plainAt = [n](int k) { return (k / n) % 2 == 1; };
    const double now = processSeconds();
    if (shown >= 0 && shown % n != 0)
        (plainAt(shown) ? times.plain : times.fast).push_back((now - frameStart) * 1000.0);
    frameStart = now;
    if (shown >= -1) setPlainFramePath(plainAt(shown + 1));
#else
    (void)shown;
#endif
}

void BenchBackend::reportTurns() const {
    const double fast = medianOf(times.fast), plain = medianOf(times.plain);
    std::cout << "frame-bench: placement " << options.placement->name << " interleaved " << options.interleave
              << " fast_frames " << times.fast.size() << " plain_frames " << times.plain.size() << " fast_ms_per_frame "
              << fast << " plain_ms_per_frame " << plain << " fast_per_plain " << (plain > 0 ? fast / plain : 0.0)
              << std::endl;
}

void BenchBackend::swapBuffers() {
    const int measured = frame - options.warmup;
    if (measured == options.frames) {
        if (!options.shot.empty()) {
            if (!saveShot(options.shot)) std::cout << "frame-bench: could not write " << options.shot << std::endl;
        } else {
            const double cpu = processSeconds() - cpuStart, wall = wallSeconds() - wallStart;
            std::cout << "frame-bench: placement " << options.placement->name << " frames " << options.frames
                      << " cpu_ms_per_frame " << cpu * 1000.0 / options.frames << " wall_ms_per_frame "
                      << wall * 1000.0 / options.frames << std::endl;
            if (options.interleave > 0) reportTurns();
        }
        done = true;
    }
    beneath.swapBuffers();
    clock += 1.0 / 30.0;
    if (options.interleave > 0) takeTurns(measured);
    ++frame;
    if (options.placement->paw) holdPaw();
    if (frame - options.warmup == 0) {
        cpuStart = processSeconds();
        wallStart = wallSeconds();
    }
}

bool parse(int argc, char** argv, Options& options) {
    if (argc < 2) return false;
    for (const Placement& p : placements)
        if (std::strcmp(argv[1], p.name) == 0) options.placement = &p;
    if (!options.placement) return false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue)
            options.frames = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--warmup" && hasValue)
            options.warmup = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--shot" && hasValue)
            options.shot = argv[++i];
        else if (arg == "--plain")
            options.plain = true;
        else if (arg == "--lamp-open")
            options.lampOpen = true;
        else if (arg == "--setting" && hasValue)
            options.settings.push_back(argv[++i]);
        else if (arg == "--interleave" && hasValue)
            options.interleave = std::max(2, std::atoi(argv[++i]));
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: frame_game start|podium|tv|paw [--frames N] [--warmup N] [--shot FILE.png] [--plain]"
                     " [--lamp-open] [--interleave N] [--setting NAME]..."
                  << std::endl;
        return 2;
    }
#if FRAME_GAME_HAS_PLAIN_PATH
    setPlainFramePath(options.plain);
    if (options.plain && options.interleave > 0) {
        std::cerr << "frame_game: --plain and --interleave exclude each other" << std::endl;
        return 2;
    }
#else
    if (options.plain || options.interleave > 0) {
        std::cerr << "frame_game: this build has only one frame path" << std::endl;
        return 2;
    }
#endif
    static BenchBackend backend(platform::glfwBackend(), options);
    platform::useBackend(backend);
    return runWindowedGame([&options] {
        hud().missionMenu = false;  // the scene fills the window, as while driving
        const Placement& at = *options.placement;
        if (!at.gameStart) placeCarOnGround(at.x, at.z, at.heading, at.ground + 1.0, at.ground);
        if (at.paw) holdPaw();
        for (const std::string& setting : options.settings) {
            auto& r = gameState().render;
            if (setting == "culling")
                r.frustumCulling = true;
            else if (setting == "display-list")
                r.useDisplayLists = true;
            else if (setting == "opaque")
                r.transparency = false;
            else if (setting == "debug")
                r.debugMode = true;
            else if (setting == "shadow-volumes")
                r.showShadowVolumes = true;
            else if (setting == "white-car")
                r.bodyTexture = 0;
            else
                std::cerr << "frame_game: no setting " << setting << std::endl;
        }
#if FRAME_GAME_LAYERED
        if (options.lampOpen) gameState().render.lampSpotCutoff = 180.0f;
#else
        if (options.lampOpen) setLampSpotCutoff(180.0f);
#endif
    });
}
