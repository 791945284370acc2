// The windowed game for the resize test: the real start-up, frame loop and
// shutdown, with a watch on the pointer objects. After every frame in which a
// menu click revealed pointers it prints "revealed:" and the names of the
// pointer objects now shown, and after every frame whose window size changed
// it prints "frame size W x H", so the test can tell what the click and the
// resize did without reading the picture.
#include <iostream>
#include <string>

#include "assets/scene_object.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "platform/platform.h"
#include "tests/support/pass_through_backend.h"
#include "tests/support/windowed_game.h"

namespace {

class WatchBackend final : public PassThroughBackend {
public:
    using PassThroughBackend::PassThroughBackend;

    void swapBuffers() override {
        beneath.swapBuffers();
        const WindowSettings& w = gameState().window;
        if (w.width != width || w.height != height) {
            width = w.width;
            height = w.height;
            std::cout << "frame size " << width << " x " << height << std::endl;
        }
        const Hud& h = hud();
        if (h.lastRevealTime != lastReveal) {
            lastReveal = h.lastRevealTime;
            std::string shown;
            for (int i = 0; i < pointerNameCount; ++i) {
                const int index = h.pointerIndex[i];
                if (index >= 0 && index < static_cast<int>(gameObjects().size()) && gameObjects()[index].visible)
                    shown += std::string(" ") + pointerNames[i];
            }
            std::cout << "revealed:" << shown << std::endl;
        }
    }

private:
    int width = 0, height = 0;
    double lastReveal = 0.0;
};

}  // namespace

int main() {
    static WatchBackend watch(platform::glfwBackend());
    return runWindowedGame([] { platform::useBackend(watch); });
}
