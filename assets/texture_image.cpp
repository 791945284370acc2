// Texture image: stb_image decodes; this file refuses the headers texture_size
// refuses, the files that are not TGA or fall short of the pixels their header
// promises (stb would fill the gap with zeros) and the images over the caller's
// byte allowance, all before any pixel memory is taken; then it flips the rows
// to bottom first and resamples to the power-of-two size texture_size gives, so
// that every driver accepts the texture and its mipmaps.
//
// Depends on: stb_image (implementation linked from libstb), texture_size,
// tga_payload, texture_budget (the chain's bytes).
#include "assets/texture_image.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "assets/texture_budget.h"
#include "assets/tga_payload.h"

namespace assets {

TextureImage resampleImage(const TextureImage& image, int width, int height) {
    TextureImage out;
    out.width = width;
    out.height = height;
    out.channels = image.channels;
    out.pixels.resize(static_cast<std::size_t>(width) * height * image.channels);
    const int c = image.channels;
    const double scaleX = static_cast<double>(image.width) / width;
    const double scaleY = static_cast<double>(image.height) / height;
    for (int y = 0; y < height; ++y) {
        const double sy = std::clamp((y + 0.5) * scaleY - 0.5, 0.0, image.height - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, image.height - 1);
        const double fy = sy - y0;
        for (int x = 0; x < width; ++x) {
            const double sx = std::clamp((x + 0.5) * scaleX - 0.5, 0.0, image.width - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, image.width - 1);
            const double fx = sx - x0;
            const auto at = [&](int px, int py, int ch) {
                return static_cast<double>(image.pixels[(static_cast<std::size_t>(py) * image.width + px) * c + ch]);
            };
            for (int ch = 0; ch < c; ++ch) {
                const double top = at(x0, y0, ch) * (1 - fx) + at(x1, y0, ch) * fx;
                const double bottom = at(x0, y1, ch) * (1 - fx) + at(x1, y1, ch) * fx;
                const double value = top * (1 - fy) + bottom * fy;
                out.pixels[(static_cast<std::size_t>(y) * width + x) * c + ch] =
                    static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
    return out;
}

std::optional<TextureImage> decodeTextureImage(const uint8_t* data, std::size_t size, int maxSize,
                                               uint64_t maxChainBytes, bool* overBudget) {
    if (overBudget) *overBudget = false;
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX) || maxSize < 1) return std::nullopt;
    // The game's pictures are TGA files; a short one is refused rather than
    // shown with made-up pixels.
    if (!tgaPayloadComplete(data, size)) return std::nullopt;
    const int length = static_cast<int>(size);
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return std::nullopt;
    const std::optional<TextureSize> promised = acceptedTextureSize(width, height, channels, maxSize);
    if (!promised) return std::nullopt;
    if (textureChainBytes(promised->width, promised->height, channels) > maxChainBytes) {
        if (overBudget) *overBudget = true;
        return std::nullopt;
    }

    stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, 0);
    if (!decoded) return std::nullopt;
    // stb reads the header again, and may count channels differently (a PNG's
    // transparency chunk adds one): the pixels it handed back decide.
    const std::optional<TextureSize> target = acceptedTextureSize(width, height, channels, maxSize);
    if (!target) {
        stbi_image_free(decoded);
        return std::nullopt;
    }

    TextureImage image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    // stb gives the top row first whatever the file's row order; OpenGL wants
    // the bottom row first. Swapped in stb's buffer, then copied once: sizing
    // the vector first would clear megabytes only to overwrite them.
    std::vector<uint8_t> row(rowBytes);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = decoded + rowBytes * top;
        uint8_t* b = decoded + rowBytes * bottom;
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
    image.pixels.assign(decoded, decoded + rowBytes * height);
    stbi_image_free(decoded);

    if (target->width != width || target->height != height) return resampleImage(image, target->width, target->height);
    return image;
}

}  // namespace assets
