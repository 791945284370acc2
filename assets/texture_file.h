// Texture file, in two halves for the level's texture table, which decodes a
// file named by several entries once and uploads it into each of them.
// loadTextureFile (assets.h) is the two run back to back.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "assets/texture_image.h"

namespace assets {

// Reads and decodes a TGA file at power-of-two sizes, rows bottom first (the
// level 0 of its mip chain). Without a current OpenGL context the size cap is
// ours alone. A file whose chain would take more than `maxChainBytes` is not
// decoded; *overBudget then says so.
std::optional<TextureImage> readTextureImage(const std::string& path,
                                             uint64_t maxChainBytes = std::numeric_limits<uint64_t>::max(),
                                             bool* overBudget = nullptr);

// The bytes of a chain's texels, all levels, as the budget counts them.
uint64_t chainBytes(const std::vector<TextureImage>& chain);

// How many files readTextureImage has been asked to read since the process
// started: lets a test see that a table naming one file twice reads it once.
int64_t textureFileReads();

// Uploads every level of a chain (buildMipChain) into the texture bound to
// GL_TEXTURE_2D; nothing without a context.
void uploadTextureChain(const std::vector<TextureImage>& chain);

}  // namespace assets
