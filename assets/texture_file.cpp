// Texture file: the one way every TGA texture of the game reaches OpenGL. It
// fills the texture object bound to GL_TEXTURE_2D with the image at power-of-two
// sizes and its complete mipmap chain, so any minification filter can be chosen
// afterwards without reloading. The chain is built on the CPU (mip_chain) and
// uploaded level by level: GLU's gluBuild2DMipmaps made the same levels but
// took more than half of the game's start-up doing it.
//
// Depends on: texture_image (decoding), texture_size (the side cap), mip_chain,
// texture_budget, file_bytes, the platform layer (hasGraphics), OpenGL.
#include <GL/gl.h>

#include "assets/assets.h"
#include "assets/file_bytes.h"
#include "assets/mip_chain.h"
#include "assets/texture_budget.h"
#include "assets/texture_file.h"
#include "assets/texture_image.h"
#include "assets/texture_size.h"
#include "platform/platform.h"

namespace {

GLenum pixelFormat(int channels) {
    switch (channels) {
    case 1: return GL_LUMINANCE;
    case 2: return GL_LUMINANCE_ALPHA;
    case 3: return GL_RGB;
    default: return GL_RGBA;
    }
}

int64_t fileReads = 0;

constexpr std::size_t retainedFileBytes = std::size_t{32} << 20;

}  // namespace

namespace assets {

int64_t textureFileReads() { return fileReads; }

std::optional<TextureImage> readTextureImage(const std::string& path, uint64_t maxChainBytes, bool* overBudget) {
    ++fileReads;
    if (overBudget) *overBudget = false;
    // Kept from file to file (up to a size): the start-up reads a hundred
    // textures of a few megabytes each in a row.
    thread_local FileBuffer file;
    struct Release {
        FileBuffer& file;
        ~Release() {
            if (file.capacity > retainedFileBytes) file = FileBuffer{};
        }
    } release{file};
    if (!readFileBuffer(path, file, maxTextureFileBytes)) return std::nullopt;
    const std::string_view bytes = file.view();

    GLint driverMax = 0;
    if (platform::hasGraphics()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driverMax);
    return decodeTextureImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), textureSideCap(driverMax),
                              maxChainBytes, overBudget);
}

uint64_t chainBytes(const std::vector<TextureImage>& chain) {
    uint64_t bytes = 0;
    for (const TextureImage& level : chain)
        bytes +=
            static_cast<uint64_t>(level.width) * static_cast<uint64_t>(level.height) * storedTexelBytes(level.channels);
    return bytes;
}

void uploadTextureChain(const std::vector<TextureImage>& chain) {
    if (!platform::hasGraphics() || chain.empty()) return;
    // Rows of 1- and 3-channel images are not 4-byte aligned.
    GLint oldAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Told before level 0 arrives that a whole chain follows, Mesa stores the
    // chain in one piece from the start. Otherwise it guesses from the
    // minification filter (the default one included) that level 0 is all
    // there is, and holds that level a second time, in a storage of its own,
    // until the texture is first drawn. The chain ends at 1 x 1, so this
    // level is the one OpenGL would stop at anyway: nothing drawn changes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(chain.size() - 1));
    for (std::size_t level = 0; level < chain.size(); ++level) {
        const TextureImage& image = chain[level];
        // The channel count as internal format, as gluBuild2DMipmaps was given.
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), image.channels, image.width, image.height, 0,
                     pixelFormat(image.channels), GL_UNSIGNED_BYTE, image.pixels.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlignment);
}

}  // namespace assets

bool loadTextureFile(const std::string& path) {
    // These textures are kept to the end of the process, and their share of
    // the budget with them. Without a context nothing is uploaded or counted.
    const bool graphics = platform::hasGraphics();
    bool overBudget = false;
    std::optional<assets::TextureImage> image = assets::readTextureImage(
        path, graphics ? assets::textureMemoryLeft() : std::numeric_limits<uint64_t>::max(), &overBudget);
    if (overBudget) assets::reportTextureBudgetExceeded();
    if (!image) return false;
    // Without a context there is nothing to fill; decoding alone decides the result.
    if (graphics) {
        std::vector<assets::TextureImage> chain = assets::buildMipChain(std::move(*image));
        if (!assets::reserveTextureMemory(assets::chainBytes(chain))) return false;
        assets::uploadTextureChain(chain);
    }
    return true;
}
