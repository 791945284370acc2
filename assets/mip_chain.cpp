// Mip chain: box reduction of power-of-two images, level by level.
//
// Depends on: texture_image (the image record).
#include "assets/mip_chain.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace assets {

TextureImage halveImage(const TextureImage& image) {
    TextureImage out;
    out.width = image.width > 1 ? image.width / 2 : 1;
    out.height = image.height > 1 ? image.height / 2 : 1;
    out.channels = image.channels;
    const int c = image.channels;
    const std::size_t inRow = static_cast<std::size_t>(image.width) * c;
    const std::size_t outRow = static_cast<std::size_t>(out.width) * c;
    out.pixels.resize(outRow * out.height);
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
                    o[x + k] = static_cast<uint8_t>(
                        (row0[s + k] + row0[s + c + k] + row1[s + k] + row1[s + c + k] + 2) >> 2);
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

std::vector<TextureImage> buildMipChain(TextureImage image) {
    std::vector<TextureImage> chain;
    chain.push_back(std::move(image));
    while (chain.back().width > 1 || chain.back().height > 1) chain.push_back(halveImage(chain.back()));
    return chain;
}

}  // namespace assets
