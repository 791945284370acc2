// Mip chain: box reduction of power-of-two images, level by level, into the
// sizes mip_levels gives.
//
// Depends on: texture_image (the image record), mip_levels.
#include "assets/mip_chain.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "assets/mip_levels.h"

namespace assets {

namespace {

// `size` is the level below the image's (the image bigger than 1 x 1).
TextureImage halveInto(const TextureImage& image, const MipLevelSize& size) {
    TextureImage out;
    out.width = size.width;
    out.height = size.height;
    out.channels = image.channels;
    const int c = image.channels;
    const std::size_t inRow = static_cast<std::size_t>(image.width) * c;
    const std::size_t outRow = static_cast<std::size_t>(out.width) * c;
    out.pixels.resize(size.bytes);
    const uint8_t* in = image.pixels.data();
    uint8_t* dst = out.pixels.data();

    if (image.width > 1 && image.height > 1) {
        // GLU adds 2 before dividing by 4: a rounded mean.
        for (int y = 0; y < out.height; ++y) {
            const uint8_t* row0 = in + inRow * (2 * y);
            const uint8_t* row1 = row0 + inRow;
            uint8_t* o = dst + outRow * y;
            for (std::size_t x = 0; x < outRow; x += c) {
                const std::size_t s = 2 * x;
                for (int k = 0; k < c; ++k)
                    o[x + k] =
                        static_cast<uint8_t>((row0[s + k] + row0[s + c + k] + row1[s + k] + row1[s + c + k] + 2) >> 2);
            }
        }
        return out;
    }
    // One row or one column left: pairs of neighbours along the long side.
    // GLU truncates here, without the rounding term of the 2 x 2 case.
    const std::size_t pairs = static_cast<std::size_t>(out.width) * out.height;
    const std::size_t step = image.width > 1 ? c : inRow;  // next texel along the long side
    for (std::size_t p = 0; p < pairs; ++p) {
        const uint8_t* a = in + p * 2 * step;
        for (int k = 0; k < c; ++k) dst[p * c + k] = static_cast<uint8_t>((a[k] + a[step + k]) >> 1);
    }
    return out;
}

}  // namespace

TextureImage halveImage(const TextureImage& image) {
    const std::vector<MipLevelSize> sizes = mipLevelSizes(image.width, image.height, image.channels);
    // A single texel has no pair to average with: it is its own next level.
    if (sizes.size() < 2) return image;
    return halveInto(image, sizes[1]);
}

std::vector<TextureImage> buildMipChain(TextureImage image) {
    const std::vector<MipLevelSize> sizes = mipLevelSizes(image.width, image.height, image.channels);
    std::vector<TextureImage> chain;
    chain.reserve(sizes.empty() ? 1 : sizes.size());
    chain.push_back(std::move(image));
    for (std::size_t level = 1; level < sizes.size(); ++level) chain.push_back(halveInto(chain.back(), sizes[level]));
    return chain;
}

}  // namespace assets
