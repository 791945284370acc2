// The windowed game for the first-frames test: the real start-up, frame loop
// and shutdown, saving the picture of each of the first frames (read from the
// back buffer just before its swap) as "frame-N.png" in the folder given, and
// printing "first frames saved" when they are written. The game then runs on
// until Escape.
#include <iostream>
#include <string>

#include "platform/platform.h"
#include "tests/support/pass_through_backend.h"
#include "tests/support/screen_shot.h"
#include "tests/support/windowed_game.h"

namespace {

constexpr int framesSaved = 4;

class FirstFramesBackend final : public PassThroughBackend {
public:
    FirstFramesBackend(platform::Backend& beneath, std::string folder)
        : PassThroughBackend(beneath), folder(std::move(folder)) {}

    void swapBuffers() override {
        if (frame < framesSaved) save(++frame);
        beneath.swapBuffers();
    }

private:
    void save(int number) {
        const std::string file = folder + "/frame-" + std::to_string(number) + ".png";
        if (!saveShot(file)) std::cout << "could not write " << file << std::endl;
        if (number == framesSaved) std::cout << "first frames saved" << std::endl;
    }

    std::string folder;
    int frame = 0;
};

}  // namespace

int main(int argc, char** argv) {
    static FirstFramesBackend saving(platform::glfwBackend(), argc > 1 ? argv[1] : ".");
    return runWindowedGame([] { platform::useBackend(saving); });
}
