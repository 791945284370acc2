// Texture file: the one way every TGA texture of the game reaches OpenGL. It
// fills the texture object bound to GL_TEXTURE_2D with the image at power-of-two
// sizes and its complete mipmap chain, so any minification filter can be chosen
// afterwards without reloading.
//
// Depends on: texture_image (decoding), file_bytes, the platform layer
// (hasGraphics), OpenGL and GLU (gluBuild2DMipmaps).
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "assets/assets.h"
#include "assets/file_bytes.h"
#include "assets/texture_image.h"
#include "platform/platform.h"

namespace {

// The largest side we ask of any driver; bigger images are scaled down.
constexpr int largestTextureSide = 8192;

GLenum pixelFormat(int channels) {
    switch (channels) {
        case 1: return GL_LUMINANCE;
        case 2: return GL_LUMINANCE_ALPHA;
        case 3: return GL_RGB;
        default: return GL_RGBA;
    }
}

int largestPowerOfTwoAtMost(int value) {
    int size = 1;
    while (size <= value / 2) size *= 2;
    return size;
}

}  // namespace

bool loadTextureFile(const std::string& path) {
    std::string bytes;
    if (!assets::readFileBytes(path, bytes, assets::maxTextureFileBytes)) return false;

    const bool graphics = platform::hasGraphics();
    int maxSize = largestTextureSide;
    if (graphics) {
        GLint driverMax = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driverMax);
        if (driverMax > 0) maxSize = std::min(maxSize, largestPowerOfTwoAtMost(driverMax));
    }
    const std::optional<assets::TextureImage> image =
        assets::decodeTextureImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), maxSize);
    if (!image) return false;
    if (!graphics) return true;

    // Rows of 1- and 3-channel images are not 4-byte aligned.
    GLint oldAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLint result = gluBuild2DMipmaps(GL_TEXTURE_2D, image->channels, image->width, image->height,
                                               pixelFormat(image->channels), GL_UNSIGNED_BYTE, image->pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlignment);
    return result == 0;
}
