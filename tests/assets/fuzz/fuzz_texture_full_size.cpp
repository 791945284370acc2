// Fuzz target: an image file loaded the way the game loads a texture without
// a driver limit below its own: decoded with sides up to 8192 after the
// power-of-two rescale (any header the decoder's own limits accept, up to 2^25
// pixels), then reduced to its whole mip chain. Big images are slow but kept:
// the size arithmetic that can overflow only runs on them.
#include <algorithm>
#include <cstdint>

#include "assets/mip_chain.h"
#include "assets/texture_image.h"
#include "fuzz_check.h"

namespace {

// The game's own cap (the texture file reader's largest side).
constexpr int largestSide = assets::largestTextureSide;

bool powerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

std::size_t pixelBytes(const assets::TextureImage& image) {
    return static_cast<std::size_t>(image.width) * image.height * image.channels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::optional<assets::TextureImage> image = assets::decodeTextureImage(data, size, largestSide);
    if (!image) return 0;
    FUZZ_CHECK(powerOfTwo(image->width) && image->width <= largestSide);
    FUZZ_CHECK(powerOfTwo(image->height) && image->height <= largestSide);
    FUZZ_CHECK(image->channels >= 1 && image->channels <= 4);
    FUZZ_CHECK(image->pixels.size() == pixelBytes(*image));
    const int width = image->width, height = image->height, channels = image->channels;

    const std::vector<assets::TextureImage> chain = assets::buildMipChain(std::move(*image));
    FUZZ_CHECK(!chain.empty());
    FUZZ_CHECK(chain.front().width == width && chain.front().height == height);
    for (std::size_t level = 1; level < chain.size(); ++level) {
        const assets::TextureImage& above = chain[level - 1];
        const assets::TextureImage& here = chain[level];
        FUZZ_CHECK(here.width == (above.width > 1 ? above.width / 2 : 1));
        FUZZ_CHECK(here.height == (above.height > 1 ? above.height / 2 : 1));
        FUZZ_CHECK(here.channels == channels);
        FUZZ_CHECK(here.pixels.size() == pixelBytes(here));
    }
    FUZZ_CHECK(chain.back().width == 1 && chain.back().height == 1);
    // A 1 x 1 level holds a mean: within the range of the level above it.
    const assets::TextureImage& last = chain.back();
    if (chain.size() > 1) {
        const assets::TextureImage& above = chain[chain.size() - 2];
        for (int k = 0; k < channels; ++k) {
            uint8_t lo = 255, hi = 0;
            for (std::size_t i = k; i < above.pixels.size(); i += channels) {
                lo = std::min(lo, above.pixels[i]);
                hi = std::max(hi, above.pixels[i]);
            }
            FUZZ_CHECK(last.pixels[k] >= lo && last.pixels[k] <= hi);
        }
    }
    return 0;
}
