// Texture size: whether the game takes an image of a given header and at what
// power-of-two size, decided from the numbers alone so that the decoder can
// refuse a file before taking any pixel memory, and so that the arithmetic can
// be checked at every size without decoding anything.
#pragma once

#include <cstdint>
#include <optional>

namespace assets {

// Larger images are refused before their pixels are decoded.
inline constexpr int maxDecodedDimension = 16384;
inline constexpr int64_t maxDecodedPixels = int64_t{1} << 25;
// The largest side we ask of any driver; bigger images are scaled down.
inline constexpr int largestTextureSide = 8192;

struct TextureSize {
    int width = 0;
    int height = 0;
};

// The side cap for a driver reporting `driverMax` as its GL_MAX_TEXTURE_SIZE
// (0 or less when there is no driver to ask): a power of two, never above ours.
int textureSideCap(int driverMax);

// Smallest power of two >= value, capped at maxSize.
int powerOfTwoSize(int value, int maxSize);

// What an image becomes whose header reports these sides and channels, with
// sides capped at `maxSize`; nothing when the game refuses it.
std::optional<TextureSize> acceptedTextureSize(int width, int height, int channels, int maxSize);

}  // namespace assets
