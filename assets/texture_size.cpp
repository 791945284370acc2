// Texture size: the decoder's limits and the power-of-two rescale, in 64-bit
// arithmetic where a product of two sides is formed.
#include "assets/texture_size.h"

#include <algorithm>

namespace assets {

namespace {

int largestPowerOfTwoAtMost(int value) {
    int size = 1;
    while (size <= value / 2) size *= 2;
    return size;
}

}  // namespace

int textureSideCap(int driverMax) {
    if (driverMax <= 0) return largestTextureSide;
    return std::min(largestTextureSide, largestPowerOfTwoAtMost(driverMax));
}

int powerOfTwoSize(int value, int maxSize) {
    int size = 1;
    // Grows only while the doubled size still fits under the cap.
    while (size < value && size <= maxSize / 2) size *= 2;
    return size;
}

std::optional<TextureSize> acceptedTextureSize(int width, int height, int channels, int maxSize) {
    if (maxSize < 1 || channels < 1 || channels > 4) return std::nullopt;
    if (width <= 0 || height <= 0 || width > maxDecodedDimension || height > maxDecodedDimension ||
        static_cast<int64_t>(width) * height > maxDecodedPixels)
        return std::nullopt;
    return TextureSize{powerOfTwoSize(width, maxSize), powerOfTwoSize(height, maxSize)};
}

}  // namespace assets
