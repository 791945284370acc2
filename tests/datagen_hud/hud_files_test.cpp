// Every picture the HUD and the loading screen load exists where the game looks
// for it, decodes, has power-of-two sides, carries alpha where the HUD blends,
// and is neither empty nor a plain block.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "contract/screen_files.h"
#include "tests/datagen_hud/hud_file_table.h"
#include "tests/datagen_hud/test_support.h"
#include "tools/datagen/common/image.h"

namespace {

// Runs each test below once per picture, with the table row as the parameter that says what to
// expect.
class HudPicture : public ::testing::TestWithParam<HudFile> {};

TEST_P(HudPicture, DecodesWithTheExpectedShape) {
    const HudFile& file = GetParam();
    // Existence is asserted first, so that a picture the generator did not write is reported by
    // its path and not as a decoding failure.
    ASSERT_TRUE(std::filesystem::exists(generatedData() / file.path)) << file.path;
    const Decoded d = decodeGenerated(file.path);
    ASSERT_TRUE(d.ok()) << file.path << ": " << stbi_failure_reason();
    EXPECT_TRUE(isPowerOfTwo(d.width)) << d.width;
    EXPECT_TRUE(isPowerOfTwo(d.height)) << d.height;
    EXPECT_EQ(d.width, file.width);
    EXPECT_EQ(d.height, file.height);
    // The channel count is the one stored in the file. Pixels can still be read as four values,
    // with alpha 255 where the file has none.
    EXPECT_EQ(d.channels, file.channels);
}

TEST_P(HudPicture, HasContentAndSeeThroughPartsWhereBlended) {
    const HudFile& file = GetParam();
    const Decoded d = decodeGenerated(file.path);
    ASSERT_TRUE(d.ok());
    size_t transparent = 0, solid = 0;
    float minLum = 1, maxLum = 0;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x) {
            const uint8_t* p = d.at(x, y);
            if (p[3] < 250) ++transparent;
            if (p[3] > 128) {
                ++solid;
                minLum = std::min(minLum, luminance(p));
                maxLum = std::max(maxLum, luminance(p));
            }
        }
    const size_t total = static_cast<size_t>(d.width) * d.height;
    if (file.channels == 4)
        EXPECT_GT(transparent, 0u) << "a blended picture without any transparency";
    else
        EXPECT_EQ(transparent, 0u);
    EXPECT_GT(solid, total / 50) << "next to nothing visible";
    EXPECT_GT(maxLum - minLum, 0.3f) << "no contrast: a plain block";
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name and requires
// distinct names, so the file stems in the table must stay different after this replacement. The
// unsigned cast is needed because isalnum is undefined for negative char values.
std::string testName(const ::testing::TestParamInfo<HudFile>& info) {
    std::string name = std::filesystem::path(info.param.path).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The loading picture is appended here and not in hudFiles(), whose order and size are tied to the
// HUD's slots.
std::vector<HudFile> allPictures() {
    std::vector<HudFile> files = hudFiles();
    files.push_back(loadingFile());
    return files;
}

INSTANTIATE_TEST_SUITE_P(Generated, HudPicture, ::testing::ValuesIn(allPictures()), testName);

TEST(HudPictures, FiftySevenDistinctFilesInTheSlotOrder) {
    const std::vector<HudFile> files = hudFiles();
    ASSERT_EQ(files.size(), names::hudSet.size());
    std::set<std::string> distinct;
    for (const HudFile& f : files) distinct.insert(f.path);
    EXPECT_EQ(distinct.size(), files.size());
    // Each row's size and quad are those of the slot the HUD draws it in, so
    // the row must be the picture the game loads into that slot.
    for (size_t slot = 0; slot < files.size(); ++slot) EXPECT_EQ(files[slot].path, names::hudSet[slot]) << slot;
}

// The menu rows are read over the moving 3-D view: each needs light letters
// with a dark rim, and a dark backing behind them.
TEST(HudPictures, MenuTextIsLightOnDark) {
    std::vector<std::string> texts = {names::menuTitle};
    texts.insert(texts.end(), names::menuRowTexts.begin(), names::menuRowTexts.end());
    for (const std::string& name : texts) {
        const Decoded d = decodeGenerated(name);
        ASSERT_TRUE(d.ok()) << name;
        size_t light = 0, dark = 0;
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) {
                const uint8_t* p = d.at(x, y);
                if (p[3] > 200 && luminance(p) > 0.65f) ++light;
                if (p[3] > 150 && luminance(p) < 0.15f) ++dark;
            }
        const size_t total = static_cast<size_t>(d.width) * d.height;
        EXPECT_GT(light, total / 100) << name;
        EXPECT_GT(dark, total / 2) << name;
    }
}

}  // namespace
