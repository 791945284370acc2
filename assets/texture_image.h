// Texture image: the CPU half of loading a texture. Decodes an image file held
// in memory (TGA: uncompressed and RLE; grey, 24-bit and 32-bit; either row
// order), turns it bottom row first as OpenGL expects, and rescales it to
// power-of-two sizes. Open to the tests and the fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "assets/texture_size.h"

namespace assets {

inline constexpr std::size_t maxTextureFileBytes = std::size_t{256} << 20;

struct TextureImage {
    int width = 0;
    int height = 0;
    int channels = 0;             // 1 grey, 2 grey + alpha, 3 RGB, 4 RGBA
    std::vector<uint8_t> pixels;  // rows bottom first, tightly packed
};

// `maxSize` caps each power-of-two side (a power of two itself, at least 1).
// Only TGA files are taken, and only when they hold every byte their header
// promises. An image whose mip chain would take more than `maxChainBytes` is
// refused before its pixels are decoded, with *overBudget set when given.
std::optional<TextureImage> decodeTextureImage(const uint8_t* data, std::size_t size, int maxSize,
                                               uint64_t maxChainBytes = std::numeric_limits<uint64_t>::max(),
                                               bool* overBudget = nullptr);

// Bilinear resample to the given size (sample centres aligned).
TextureImage resampleImage(const TextureImage& image, int width, int height);

}  // namespace assets
