// Texture budget: one process-wide count. Level textures give theirs back when
// the table is made anew; the others (head-up display, car, paw, loading
// picture) are kept to the end of the process, and so is their share.
#include "assets/texture_budget.h"

#include <iostream>

#include "assets/mip_levels.h"

namespace assets {
namespace {

uint64_t inUse = 0;

}  // namespace

bool reserveTextureMemory(uint64_t bytes) {
    if (bytes > textureMemoryBudget - inUse) {
        reportTextureBudgetExceeded();
        return false;
    }
    inUse += bytes;
    return true;
}

void releaseTextureMemory(uint64_t bytes) { inUse = bytes < inUse ? inUse - bytes : 0; }

uint64_t textureMemoryInUse() { return inUse; }

uint64_t textureMemoryLeft() { return textureMemoryBudget - inUse; }

void reportTextureBudgetExceeded() {
    std::cout << "Texture memory budget of " << (textureMemoryBudget >> 20) << " MB used up: texture left out."
              << std::endl;
}

uint64_t storedTexelBytes(int channels) { return channels == 3 ? 4 : static_cast<uint64_t>(channels); }

uint64_t textureChainBytes(int width, int height, int channels) {
    uint64_t bytes = 0;
    for (const MipLevelSize& level : mipLevelSizes(width, height, channels))
        bytes += static_cast<uint64_t>(level.width) * static_cast<uint64_t>(level.height) * storedTexelBytes(channels);
    return bytes;
}

}  // namespace assets
