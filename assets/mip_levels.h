// Mip levels: the sides and byte count of every level of a chain, known before
// any level is reduced, so that the chain's memory is sized by one piece of
// arithmetic that can be checked on its own at any size.
#pragma once

#include <cstddef>
#include <vector>

namespace assets {

struct MipLevelSize {
    int width = 0;
    int height = 0;
    std::size_t bytes = 0;  // tightly packed texels

    bool operator==(const MipLevelSize&) const = default;
};

// Level 0 (width x height) down to 1 x 1, each level's sides half the one's
// above (never below 1). Empty when the sides or the channel count (1 to 4)
// make no image, or when the whole chain's bytes would not fit a size_t: a
// caller may add the levels up without checking.
std::vector<MipLevelSize> mipLevelSizes(int width, int height, int channels);

}  // namespace assets
