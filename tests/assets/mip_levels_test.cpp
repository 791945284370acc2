// Mip level sizes without pixels: every level's sides and bytes down to 1 x 1,
// and refusal of sides whose chain would not fit in memory's address range.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

#include "assets/mip_levels.h"

namespace assets {

// Found by gtest through the record's namespace.
void PrintTo(const MipLevelSize& s, std::ostream* out) {
    *out << s.width << " x " << s.height << " (" << s.bytes << " bytes)";
}

}  // namespace assets

namespace {

using assets::MipLevelSize;

TEST(MipLevels, EveryLevelDownToOneTexel) {
    const std::vector<MipLevelSize> expected = {{8, 2, 48}, {4, 1, 12}, {2, 1, 6}, {1, 1, 3}};
    EXPECT_EQ(assets::mipLevelSizes(8, 2, 3), expected);
    const std::vector<MipLevelSize> tall = {{1, 4, 8}, {1, 2, 4}, {1, 1, 2}};
    EXPECT_EQ(assets::mipLevelSizes(1, 4, 2), tall);
    const std::vector<MipLevelSize> single = {{1, 1, 4}};
    EXPECT_EQ(assets::mipLevelSizes(1, 1, 4), single);
}

TEST(MipLevels, FullSizeTextureChain) {
    const std::vector<MipLevelSize> levels = assets::mipLevelSizes(8192, 4096, 4);
    ASSERT_EQ(levels.size(), 14u);
    EXPECT_EQ(levels.front(), (MipLevelSize{8192, 4096, std::size_t{8192} * 4096 * 4}));
    EXPECT_EQ(levels[12], (MipLevelSize{2, 1, 8}));
    std::size_t total = 0;
    for (const MipLevelSize& level : levels) total += level.bytes;
    // 4 bytes x (8192 x 4096 x 4/3, rounded down at each level, plus the 1 x 1)
    EXPECT_EQ(total, std::size_t{178956972});
}

TEST(MipLevels, NoImageNoLevels) {
    EXPECT_TRUE(assets::mipLevelSizes(0, 4, 3).empty());
    EXPECT_TRUE(assets::mipLevelSizes(4, -1, 3).empty());
    EXPECT_TRUE(assets::mipLevelSizes(4, 4, 0).empty());
    EXPECT_TRUE(assets::mipLevelSizes(4, 4, 5).empty());
}

TEST(MipLevels, ChainsBeyondTheAddressRangeAreRefused) {
    // Level 0 alone fits 64 bits; with the levels below it the chain does not.
    const std::vector<MipLevelSize> widest = assets::mipLevelSizes(INT_MAX, INT_MAX, 3);
    ASSERT_FALSE(widest.empty());
    EXPECT_EQ(widest.size(), 31u);
    EXPECT_TRUE(assets::mipLevelSizes(INT_MAX, INT_MAX, 4).empty());
}

}  // namespace
