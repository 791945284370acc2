// Textures stored no larger than they show: the data generator's reduction
// gives exactly the lower mip levels the game builds from the full picture
// (so a reduced texture draws as the full one did wherever a smaller level
// was drawn), and the generated files keep to the limits, the full-screen
// pictures keeping their whole size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/mip_chain.h"
#include "assets/texture_image.h"
#include "tools/datagen/common/texture_sides.h"

namespace {

namespace fs = std::filesystem;

// A picture whose texels differ everywhere, with odd sums that make the
// rounding show.
Image patterned(int width, int height, uint32_t seed) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (uint8_t& value : image.pixels) {
        seed = seed * 1664525u + 1013904223u;
        value = static_cast<uint8_t>(seed >> 24);
    }
    return image;
}

// The same picture as the game holds it: RGBA, rows bottom first.
assets::TextureImage asTexture(const Image& image) {
    assets::TextureImage texture;
    texture.width = image.width;
    texture.height = image.height;
    texture.channels = 4;
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = image.height - 1; y >= 0; --y)
        texture.pixels.insert(texture.pixels.end(), image.pixels.begin() + row * y,
                              image.pixels.begin() + row * (y + 1));
    return texture;
}

TEST(TextureSides, ReducedPictureIsTheGamesLowerMipLevel) {
    struct Case {
        const char* name;
        int width, height, limit;
        size_t level;  // the game's mip level the reduction must equal
    };
    const Case cases[] = {
        {"square, one step", 16, 16, 8, 1},
        {"square, three steps", 16, 16, 2, 3},
        {"wide", 32, 8, 8, 2},
        {"tall", 4, 16, 4, 2},
        {"down to a single row", 16, 4, 2, 3},
        {"a row shortened", 8, 1, 2, 2},
        {"within the limit", 8, 8, 8, 0},
        {"no limit", 8, 8, 0, 0},
    };
    for (const Case& c : cases) {
        const Image painted = patterned(c.width, c.height, static_cast<uint32_t>(c.width * 31 + c.height));
        const Image reduced = fittedToSide(painted, c.limit);
        const std::vector<assets::TextureImage> chain = assets::buildMipChain(asTexture(painted));
        ASSERT_LT(c.level, chain.size()) << c.name;
        const assets::TextureImage& expected = chain[c.level];
        EXPECT_EQ(reduced.width, expected.width) << c.name;
        EXPECT_EQ(reduced.height, expected.height) << c.name;
        EXPECT_EQ(asTexture(reduced).pixels, expected.pixels) << c.name;
    }
}

// Width and height from a TGA header.
std::pair<int, int> tgaSides(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[18] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    return {header[12] | header[13] << 8, header[14] | header[15] << 8};
}

TEST(TextureSides, GeneratedTexturesKeepToTheirLimits) {
    const fs::path data = ROOMDRIVE_DATA_DIR;
    const fs::path models = data / "models";
    ASSERT_TRUE(fs::exists(models));
    int limited = 0;
    for (const auto& entry : fs::recursive_directory_iterator(models)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".tga") continue;
        const std::string relative = fs::relative(entry.path(), data).generic_string();
        const int limit = textureSideLimit(relative);
        if (limit == 0) continue;
        ++limited;
        const auto [width, height] = tgaSides(entry.path());
        EXPECT_LE(std::max(width, height), limit) << relative;
    }
    EXPECT_GT(limited, 0) << "no generated texture has a limit";
    // A limit on a file no part writes any more (renamed, or gone) is stale.
    for (const auto& [path, limit] : textureSideLimits()) {
        EXPECT_TRUE(fs::exists(data / path)) << path << " is limited but not generated";
        EXPECT_GT(limit, 0) << path;
    }
}

TEST(TextureSides, FullScreenPicturesKeepTheirSize) {
    const fs::path data = ROOMDRIVE_DATA_DIR;
    const char* pictures[] = {
        "models/obj_textures/menu/end_01.tga",      "models/obj_textures/menu/end_02.tga",
        "models/obj_textures/menu/end_03.tga",      "models/obj_textures/menu/end_04.tga",
        "models/obj_textures/menu/Help_Screen.tga", "models/obj_textures/menu/loading.tga",
        "models/obj_textures/missions/RADIO.tga",   "models/obj_textures/missions/LP.tga",
    };
    for (const char* picture : pictures) {
        EXPECT_EQ(textureSideLimit(picture), 0) << picture;
        ASSERT_TRUE(fs::exists(data / picture)) << picture;
        EXPECT_EQ(tgaSides(data / picture).first, 1024) << picture;
    }
}

}  // namespace
