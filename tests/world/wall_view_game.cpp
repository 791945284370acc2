// The windowed game, put down in turn at spots along every wall of the room
// and at the edges of the play pit, facing away from the wall so that the
// chase camera hangs behind the car, beyond the wall or under the floor. At
// each spot a few frames are drawn and the last one is read back from the
// window: a closed room shows no pixel of the clear colour. Exits with 1 when
// a spot shows more than a trace of it; with a folder argument it saves each
// frame there as a PNG; with a folder and "x z heading" it shows and saves
// only that spot (for pictures of the room), and with "pitch zoom" after them
// from a camera of its own.
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "collision/collision.h"
#include "gameplay/car_motion.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "shell/game_loop.h"
#include "tests/support/car_placement.h"
#include "tests/support/windowed_game.h"

namespace {

struct Spot {
    const char* name;
    double x, z, heading;  // the car's reference point (rear-left wheel) and heading
};

// Headings: 0 faces -z, 90 faces +x, 180 faces +z, 270 faces -x.
const Spot spots[] = {
    {"left wall, podium", -66, 5, 90},
    {"left wall, bookcase top", -66, -60, 90},
    {"back wall, behind the podium's ramp", 35, -255, 180},
    {"back wall, by the television", 100, -255, 180},
    {"back wall, far corner", 200, -255, 180},
    {"right wall, front", 235, -30, 270},
    {"right wall, under the window", 235, -110, 270},
    {"right wall, back", 235, -200, 270},
    {"front wall, podium", -40, 14, 0},
    {"front wall, podium strip", 40, 14, 0},
    {"front wall, floor", 120, 14, 0},
    {"front wall, rug", 205, 14, 0},
    {"front left corner", -66, 14, 45},
    {"front right corner", 232, 14, 315},
    {"back right corner", 232, -255, 225},
    {"play pit, front edge", 60, -45, 0},
    {"play pit, deep corner", 108, -46, 0},
    {"play pit, back edge", 60, -154, 180},
    {"play pit, left edge", 52, -100, 270},
};

// The renderer's clear colour, 0.1 grey, as the window stores it.
bool isClearColour(const unsigned char* p) {
    auto near = [](unsigned char v) { return v >= 24 && v <= 27; };
    return near(p[0]) && near(p[1]) && near(p[2]) && p[0] == p[1] && p[1] == p[2];
}

// Puts the car down at the spot, standing still, every wheel on the highest
// surface under it.
void placeCar(const Spot& spot) { placeCarOnGround(spot.x, spot.z, spot.heading, 1000.0, 0.0); }

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "";
    std::vector<Spot> chosen(std::begin(spots), std::end(spots));
    if (argc > 4) chosen = {{"chosen spot", std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4])}};
    // For pictures: a camera pitch (degrees) and zoom (hundredths of a unit) of one's own.
    const bool framed = argc > 6;
    const float pitch = framed ? static_cast<float>(std::atof(argv[5])) : 0.0f;
    const int framedZoom = framed ? std::atoi(argv[6]) : 0;
    startUp();
    int failures = 0;
    int index = 0;
    // Facing straight away from the wall, and turned 40 degrees either way:
    // turned, the camera looks along the wall from beyond it. The camera
    // drawn back as far as it goes at full speed, and for the turned views
    // also at rest.
    for (const Spot& straight : chosen)
        for (double turn : {-40.0, 0.0, 40.0})
            for (int zoom : {-400, 0}) {
                if (turn == 0 && zoom == 0) continue;
                if (argc > 4 && (turn != 0 || zoom != -400)) continue;
                const Spot spot{straight.name, straight.x, straight.z,
                                std::fmod(straight.heading + turn + 360.0, 360.0)};
                ++index;
                hud().missionMenu = false;
                placeCar(spot);
                for (int i = 0; i < 4; ++i) {
                    gameState().camera.zoom = framed ? framedZoom : zoom;  // held, as a held key keeps it drawn back
                    if (framed) gameState().camera.pitch = pitch;
                    if (!runFrame()) return 2;
                }
                const WindowSettings& window = gameState().window;
                const int w = window.width, h = window.height;
                std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 3);
                glPixelStorei(GL_PACK_ALIGNMENT, 1);
                glReadBuffer(GL_BACK);
                glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
                long clear = 0;
                for (size_t p = 0; p < pixels.size(); p += 3) clear += isClearColour(&pixels[p]);
                const double share = static_cast<double>(clear) / (static_cast<double>(w) * h);
                const CarState& car = gameState().car;
                const bool ok = share < 0.002;
                failures += !ok;
                std::cout << (ok ? "ok   " : "FAIL ") << spot.name << ", heading " << spot.heading
                          << (zoom ? ", camera drawn back" : "") << ": clear colour on " << share * 100
                          << " % of the frame"
                          << " (car at " << car.x << ", " << car.y << ", " << car.z << ")" << std::endl;
                if (!folder.empty()) {
                    char name[64];
                    std::snprintf(name, sizeof name, "/wall_view_%03d.png", index);
                    stbi_flip_vertically_on_write(1);
                    stbi_write_png((folder + name).c_str(), w, h, 3, pixels.data(), w * 3);
                }
            }
    shutDown();
    return failures ? 1 : 0;
}
