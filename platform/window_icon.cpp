// The window's icon, read from the data tree's PNG icons with stb_image.
#include "platform/window_icon.h"

#include <GLFW/glfw3.h>
#include <stb/stb_image.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// The window manager picks the size it needs from these; the larger theme
// sizes are left out, they only cost memory in the X server.
constexpr int windowIconSizes[] = {16, 24, 32, 48, 64, 128};

}  // namespace

int setWindowIcon(GLFWwindow* window) {
    std::vector<GLFWimage> images;
    std::vector<stbi_uc*> pixels;
    for (int size : windowIconSizes) {
        const std::string side = std::to_string(size);
        const std::string path = "icons/hicolor/" + side + "x" + side + "/apps/" + iconName + ".png";
        int width = 0, height = 0, channels = 0;
        stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
        if (!data) continue;
        pixels.push_back(data);
        images.push_back({width, height, data});
    }
    if (!images.empty()) glfwSetWindowIcon(window, static_cast<int>(images.size()), images.data());
    for (stbi_uc* data : pixels) stbi_image_free(data);
    return static_cast<int>(images.size());
}

}  // namespace platform
