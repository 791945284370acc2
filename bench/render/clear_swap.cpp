// The frame benchmark's baseline: a window with the game's own framebuffer
// request (through the same platform layer), cleared and swapped every frame.
// Prints the process's CPU time per frame (every thread) in the frame game's
// format. usage: clear_swap [--frames N] [--warmup N]
#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/render/cpu_clock.h"
#include "platform/platform.h"

namespace {

void clearAndSwap() {
    glStencilMask(~0u);
    glClearStencil(0);
    glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    platform::swapBuffers();
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300, warmup = 60;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--frames")
            frames = std::max(1, std::atoi(argv[i + 1]));
        else if (arg == "--warmup")
            warmup = std::max(0, std::atoi(argv[i + 1]));
    }
    if (!platform::init() || !platform::openWindow(1024, 768, platform::WindowMode::Windowed)) {
        std::cout << "clear_swap: could not open the window" << std::endl;
        return 1;
    }
    for (int i = 0; i < warmup; ++i) clearAndSwap();
    const double cpuStart = processSeconds(), wallStart = wallSeconds();
    for (int i = 0; i < frames; ++i) clearAndSwap();
    const double cpu = processSeconds() - cpuStart, wall = wallSeconds() - wallStart;
    std::cout << "frame-bench: placement clear-swap frames " << frames << " cpu_ms_per_frame " << cpu * 1000.0 / frames
              << " wall_ms_per_frame " << wall * 1000.0 / frames << std::endl;
    platform::terminate();
    return 0;
}
