// Pictures of the real game at the places a player drives past, for judging
// texture sizes: the start of every route of the default world (each a place
// the car stands at on its way through the tasks) and the radio and record
// player close-ups. The clock moves 1/30 s per frame and no key is pressed,
// so two runs on different data draw the same moment; comparing the pictures
// of the same view shows what a change of the data changes on screen.
//
// usage: view_shot VIEW --shot FILE.png [--warmup N] [--lamp-open]
//        view_shot --list     (the view names, one a line)
//   VIEW: route-N (the start of route N of the route table), radio, record
// <iostream> first: its initialiser must run before the game's loaders print.
#include <iostream>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gameplay/car_motion.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "missions/missions.h"
#include "platform/platform.h"
#include "tests/support/car_placement.h"
#include "tests/support/pass_through_backend.h"
#include "tests/support/screen_shot.h"
#include "tests/support/windowed_game.h"
#include "tools/datagen/world/routes.h"

namespace {

struct View {
    std::string name;
    double x = 0, z = 0, heading = 0, ground = 0;
    int closeUpTarget = -1;  // mission target to stand in, or -1
};

std::vector<View> views() {
    std::vector<View> list;
    for (size_t i = 0; i < routes::table.size(); ++i) {
        const routes::Placement& p = routes::table[i].start;
        list.push_back({"route-" + std::to_string(i), p.x, p.z, p.heading, p.ground, -1});
    }
    // Headings as the routes arrive there (the record player is worked only
    // facing it).
    list.push_back({"radio", 0, 0, 0, 0, target::radio});
    list.push_back({"record", 0, 0, 210, 0, target::record});
    return list;
}

struct Options {
    View view;
    std::string shot;
    int warmup = 45;
    bool lampOpen = false;
};

// The window system beneath, with a clock of its own and no key held but
// Escape once the picture is taken.
class ShotBackend final : public PassThroughBackend {
public:
    ShotBackend(platform::Backend& beneath, const Options& options) : PassThroughBackend(beneath), options(options) {}

    double time() override { return clock += 1e-6; }
    int key(int key) override {
        if (key == platform::KeyEsc) return done ? platform::Press : platform::Release;
        return platform::Release;
    }
    void mousePosition(int& x, int& y) override { x = y = 0; }
    void swapBuffers() override {
        if (frame == options.warmup && !done) {
            if (options.view.closeUpTarget >= 0 && gameState().camera.closeUp == false) {
                const MissionTarget& c = missionTable().targets[options.view.closeUpTarget];
                const AxlePoint f = frontAxleMidpoint();
                std::cout << "view-shot: " << options.view.name << ": no close-up began; front axle at " << f.x << " "
                          << gameState().car.wheelHeights[FrontRight] << " " << f.z << ", the cube from " << c.x << " "
                          << c.y << " " << c.z << " size " << c.size << std::endl;
            }
            if (!saveShot(options.shot)) std::cout << "view-shot: could not write " << options.shot << std::endl;
            done = true;
        }
        beneath.swapBuffers();
        clock += 1.0 / 30.0;
        ++frame;
    }

private:
    Options options;
    double clock = 0.0;
    int frame = 0;
    bool done = false;
};

void placeCar(const View& view) {
    if (view.closeUpTarget < 0) {
        placeCarOnGround(view.x, view.z, view.heading, view.ground + 1.0, view.ground);
        return;
    }
    // The front axle's middle (the point the missions test) in the middle of
    // the fixture's cube, on whatever surface is there.
    const MissionTarget& cube = missionTable().targets[view.closeUpTarget];
    const double half = cube.size / 2.0;
    const ProbeOffsets o = probeOffsets(static_cast<float>(view.heading));
    const double frontX = (o.frontLeft.x + o.frontRight.x) / 2, frontZ = (o.frontLeft.z + o.frontRight.z) / 2;
    // The cube's heights are the wheels' (the ground plus the probe offset).
    const double top = cube.y + cube.size - tuning::probeOffset, bottom = cube.y - tuning::probeOffset;
    placeCarOnGround(cube.x + half - frontX, cube.z + half - frontZ, view.heading, top, bottom);
}

bool parse(int argc, char** argv, Options& options) {
    if (argc < 2) return false;
    bool found = false;
    for (const View& v : views())
        if (v.name == argv[1]) options.view = v, found = true;
    if (!found) return false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--shot" && hasValue)
            options.shot = argv[++i];
        else if (arg == "--warmup" && hasValue)
            options.warmup = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--lamp-open")
            options.lampOpen = true;
        else
            return false;
    }
    return !options.shot.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const View& v : views()) std::cout << v.name << '\n';
        return 0;
    }
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: view_shot route-N|radio|record --shot FILE.png [--warmup N] [--lamp-open]\n"
                     "       view_shot --list"
                  << std::endl;
        return 2;
    }
    static ShotBackend backend(platform::glfwBackend(), options);
    platform::useBackend(backend);
    return runWindowedGame([&options] {
        hud().missionMenu = false;  // the scene fills the window, as while driving
        placeCar(options.view);
        if (options.lampOpen) gameState().render.lampSpotCutoff = 180.0f;
    });
}
