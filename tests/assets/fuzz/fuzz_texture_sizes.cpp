// Fuzz target: the size arithmetic of texture loading at every size, without
// the pixel work that makes full-size textures cost a fifth of a second each.
// The image header is read with stb's info call as the decoder reads it; the
// game's side cap, its acceptance of the header, the power-of-two size and the
// sides and bytes of every mip level are then held against plain 128-bit
// arithmetic. The first 16 bytes are also taken as raw numbers (width, height,
// channels, a driver's limit), so that sizes no decodable header reaches are
// covered too. Headers of at most 64 pixels (but PNGs) are decoded for real,
// to see that the decoder and the mip chain keep to the sizes said here.
#include <stb/stb_image.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "assets/mip_chain.h"
#include "assets/mip_levels.h"
#include "assets/texture_image.h"
#include "assets/texture_size.h"
#include "fuzz_check.h"

namespace {

using Wide = __int128;

// Small enough to decode on every execution that reaches it.
constexpr Wide largestDecodedPixels = 64;

bool powerOfTwo(Wide v) { return v > 0 && (v & (v - 1)) == 0; }

Wide powerOfTwoAtLeast(Wide v) {
    Wide p = 1;
    while (p < v) p *= 2;
    return p;
}

Wide powerOfTwoAtMost(Wide v) {
    Wide p = 1;
    while (p * 2 <= v) p *= 2;
    return p;
}

void checkSideCap(int driverMax) {
    const Wide cap = assets::textureSideCap(driverMax);
    const Wide limit =
        driverMax > 0 ? std::min<Wide>(assets::largestTextureSide, driverMax) : assets::largestTextureSide;
    FUZZ_CHECK(powerOfTwo(cap));
    FUZZ_CHECK(cap <= limit && cap * 2 > limit);
}

// The levels of a chain, held against sides shifted down from level 0 (rather
// than halved from the level above, as the game does) and, for power-of-two
// sides, against the closed sum of the chain's texels.
void checkMipLevels(int width, int height, int channels) {
    const std::vector<assets::MipLevelSize> levels = assets::mipLevelSizes(width, height, channels);
    if (width < 1 || height < 1 || channels < 1 || channels > 4) {
        FUZZ_CHECK(levels.empty());
        return;
    }
    const int expectedCount = std::bit_width(static_cast<unsigned>(std::max(width, height)));
    Wide total = 0;
    for (int k = 0; k < expectedCount; ++k)
        total += Wide{std::max(1, width >> k)} * std::max(1, height >> k) * channels;
    if (total > Wide{SIZE_MAX}) {
        FUZZ_CHECK(levels.empty());
        return;
    }
    FUZZ_CHECK(static_cast<int>(levels.size()) == expectedCount);

    std::size_t sum = 0;
    for (int k = 0; k < expectedCount; ++k) {
        const assets::MipLevelSize& level = levels[k];
        FUZZ_CHECK(level.width == std::max(1, width >> k));
        FUZZ_CHECK(level.height == std::max(1, height >> k));
        FUZZ_CHECK(Wide{level.bytes} == Wide{level.width} * level.height * channels);
        if (k > 0) {
            const assets::MipLevelSize& above = levels[k - 1];
            FUZZ_CHECK(above.width > 1 || above.height > 1);
            FUZZ_CHECK(level.width == (above.width > 1 ? above.width / 2 : 1));
            FUZZ_CHECK(level.height == (above.height > 1 ? above.height / 2 : 1));
        }
        FUZZ_CHECK(!__builtin_add_overflow(sum, level.bytes, &sum));
    }
    FUZZ_CHECK(levels.back().width == 1 && levels.back().height == 1);
    FUZZ_CHECK(Wide{sum} == total);

    if (powerOfTwo(width) && powerOfTwo(height)) {
        // 2^a x 2^b with a >= b: (2^(a+b+2) - 2^(a-b)) / 3 texels while both
        // sides halve, then 2^(a-b) - 1 more down the long side alone.
        const int a = std::bit_width(static_cast<unsigned>(std::max(width, height))) - 1;
        const int b = std::bit_width(static_cast<unsigned>(std::min(width, height))) - 1;
        const Wide texels = ((Wide{1} << (a + b + 2)) - (Wide{1} << (a - b))) / 3 + (Wide{1} << (a - b)) - 1;
        FUZZ_CHECK(Wide{sum} == texels * channels);
    }
}

void checkAcceptance(int width, int height, int channels, int maxSize) {
    const std::optional<assets::TextureSize> size = assets::acceptedTextureSize(width, height, channels, maxSize);
    const bool accepted = maxSize >= 1 && channels >= 1 && channels <= 4 && width >= 1 && height >= 1 &&
                          width <= assets::maxDecodedDimension && height <= assets::maxDecodedDimension &&
                          Wide{width} * height <= Wide{assets::maxDecodedPixels};
    FUZZ_CHECK(size.has_value() == accepted);
    if (!size) return;
    const Wide cap = powerOfTwoAtMost(maxSize);
    FUZZ_CHECK(size->width == std::min(powerOfTwoAtLeast(width), cap));
    FUZZ_CHECK(size->height == std::min(powerOfTwoAtLeast(height), cap));
    FUZZ_CHECK(powerOfTwo(size->width) && size->width <= maxSize);
    FUZZ_CHECK(powerOfTwo(size->height) && size->height <= maxSize);
    // Rounding a side up at most doubles it.
    FUZZ_CHECK(Wide{size->width} < Wide{2} * width || size->width == 1);
    FUZZ_CHECK(Wide{size->height} < Wide{2} * height || size->height == 1);

    FUZZ_CHECK(!assets::mipLevelSizes(size->width, size->height, channels).empty());
    checkMipLevels(size->width, size->height, channels);
}

// The decoder and the mip chain of a small image against the sizes above.
void checkDecoding(const uint8_t* data, std::size_t size, int width, int height, int channels) {
    const std::optional<assets::TextureSize> accepted =
        assets::acceptedTextureSize(width, height, channels, assets::largestTextureSide);
    std::optional<assets::TextureImage> image = assets::decodeTextureImage(data, size, assets::largestTextureSide);
    if (!accepted) {
        FUZZ_CHECK(!image);
        return;
    }
    if (!image) return;  // the pixels themselves may be broken
    FUZZ_CHECK(image->width == accepted->width && image->height == accepted->height);
    const std::vector<assets::MipLevelSize> levels =
        assets::mipLevelSizes(image->width, image->height, image->channels);
    const std::vector<assets::TextureImage> chain = assets::buildMipChain(std::move(*image));
    FUZZ_CHECK(chain.size() == levels.size());
    for (std::size_t k = 0; k < chain.size(); ++k) {
        FUZZ_CHECK(chain[k].width == levels[k].width && chain[k].height == levels[k].height);
        FUZZ_CHECK(chain[k].pixels.size() == levels[k].bytes);
    }
}

int32_t rawNumber(const uint8_t* data, int index) {
    int32_t value;
    std::memcpy(&value, data + 4 * index, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    int driverMax = 0;
    if (size >= 16) {
        const int width = rawNumber(data, 0), height = rawNumber(data, 1);
        const int channels = rawNumber(data, 2);
        driverMax = rawNumber(data, 3);
        checkSideCap(driverMax);
        checkAcceptance(width, height, channels, driverMax);
        checkAcceptance(width, height, channels, assets::textureSideCap(driverMax));
        checkMipLevels(width, height, channels);
        // Mostly valid channel counts and positive sides, for deep chains.
        checkMipLevels(width & INT_MAX, height & INT_MAX, 1 + (channels & 3));
    }

    if (size == 0 || size > static_cast<std::size_t>(INT_MAX)) return 0;
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels)) return 0;
    checkAcceptance(width, height, channels, assets::largestTextureSide);
    checkAcceptance(width, height, channels, assets::textureSideCap(driverMax));
    // stb allocates a PNG's data chunks at the length they claim before reading
    // them (up to 2 GiB for a file of a hundred bytes), and the sanitizer's
    // bookkeeping of such blocks would cost more than everything else here.
    const bool png = size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0;
    if (!png && width >= 1 && height >= 1 && Wide{width} * height <= largestDecodedPixels)
        checkDecoding(data, size, width, height, channels);
    return 0;
}
