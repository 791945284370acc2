// See screen_shot.h.
#include "tests/support/screen_shot.h"

#include <GL/gl.h>
#include <stb/stb_image_write.h>

#include <vector>

#include "gameplay/game_state.h"

bool saveShot(const std::string& file) {
    const WindowSettings& window = gameState().window;
    std::vector<unsigned char> pixels(static_cast<size_t>(window.width) * window.height * 3);
    // Rows must be packed without padding: at the default alignment of 4, a 1023-pixel row of 3069
    // bytes would take 3072, skewing the picture and overrunning the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, window.width, window.height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL reads the bottom row first.
    stbi_flip_vertically_on_write(1);
    // The stride of three bytes per pixel holds only for those unpadded rows.
    return stbi_write_png(file.c_str(), window.width, window.height, 3, pixels.data(), window.width * 3) != 0;
}
