// Texture budget: the memory every texture of the game may take together,
// counted at the size uploaded (power-of-two sides, the whole mip chain) as a
// driver keeps it (RGB texels padded to four bytes, as drivers store them). The game's own data needs about a sixth of it; a data
// folder asking for more has its further textures refused, so that no set of
// files (one huge picture named by thousands of entries, every picture
// replaced by a small file that decodes to a huge one) can take the machine's
// memory.
#pragma once

#include <cstdint>

namespace assets {

inline constexpr uint64_t textureMemoryBudget = uint64_t{1} << 30;

// Takes `bytes` from the budget when they fit; false (and nothing taken)
// otherwise, after printing the line that says so.
bool reserveTextureMemory(uint64_t bytes);
void releaseTextureMemory(uint64_t bytes);
uint64_t textureMemoryInUse();
uint64_t textureMemoryLeft();

// The line printed when a texture does not fit.
void reportTextureBudgetExceeded();

// The bytes a driver keeps per texel of an image of `channels` channels.
uint64_t storedTexelBytes(int channels);

// The bytes of the whole mip chain of an image of these sides and channels as
// uploaded (0 when they make no image).
uint64_t textureChainBytes(int width, int height, int channels);

}  // namespace assets
