// Every picture the HUD and the loading screen load exists where the game looks
// for it, decodes, has power-of-two sides, carries alpha where the HUD blends,
// and is neither empty nor a plain block.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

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
    // The range starts inside out, so a picture without a single solid pixel ends at 0 - 1 = -1
    // and fails the contrast check as well.
    float minLum = 1, maxLum = 0;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x) {
            const uint8_t* p = d.at(x, y);
            // The two counts overlap on purpose of their thresholds: a pixel with alpha 200 is
            // both partly transparent and solid enough to be judged for brightness.
            if (p[3] < 250) ++transparent;
            if (p[3] > 128) {
                ++solid;
                minLum = std::min(minLum, luminance(p));
                maxLum = std::max(maxLum, luminance(p));
            }
        }
    const size_t total = static_cast<size_t>(d.width) * d.height;
    if (file.channels == 4) EXPECT_GT(transparent, 0u) << "a blended picture without any transparency";
    else EXPECT_EQ(transparent, 0u);
    // At least about 2% must be visible: a 128 x 64 picture has 8192 pixels, so more than 163 of
    // them have to be solid.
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
    // Asserted, not expected: the spot checks below index up to slot 56 and would read past the
    // end of a shorter list.
    ASSERT_EQ(files.size(), 57u);
    std::set<std::string> names;
    for (const HudFile& f : files) names.insert(f.path);
    EXPECT_EQ(names.size(), 57u);
    // Spot checks of the slot numbers the HUD draws by.
    const std::pair<int, const char*> slots[] = {{0, "ekg_A.tga"},  {5, "ekg_F.tga"},        {6, "1A.tga"},
                                                 {15, "0B.tga"},    {25, "checker.tga"},     {27, "hud_H.tga"},
                                                 {33, "RADIO.tga"}, {34, "LP.tga"},          {35, "null.tga"},
                                                 {46, "minus.tga"}, {51, "Help_Screen.tga"}, {52, "cursor.tga"},
                                                 {53, "end_01.tga"}, {56, "end_04.tga"}};
    // The position in the list is the slot number: six strips fill 0 to 5 and nine "A" rows fill 6
    // to 14, which puts 0B.tga at 15. Inserting an entry shifts all the slots after it.
    for (const auto& [slot, name] : slots) EXPECT_EQ(std::filesystem::path(files[slot].path).filename(), name) << slot;
}

// The menu rows are read over the moving 3-D view: each needs light letters
// with a dark rim, and a dark backing behind them.
TEST(HudPictures, MenuTextIsLightOnDark) {
    for (const char* name : {"0B", "1B", "2B", "3B", "4B", "5B", "6B", "7B", "8B", "9B"}) {
        const Decoded d = decodeGenerated(std::string("models/obj_textures/menu/") + name + ".tga");
        ASSERT_TRUE(d.ok()) << name;
        size_t light = 0, dark = 0;
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) {
                const uint8_t* p = d.at(x, y);
                // Pixels between the two brightness limits, such as the blended edges of letters,
                // count as neither light nor dark.
                if (p[3] > 200 && luminance(p) > 0.65f) ++light;
                if (p[3] > 150 && luminance(p) < 0.15f) ++dark;
            }
        const size_t total = static_cast<size_t>(d.width) * d.height;
        // For a 512 x 32 row of 16384 pixels this asks for more than 163 light ones and more than
        // 8192 dark ones. Letters cover little of the row, while the backing has to fill over
        // half.
        EXPECT_GT(light, total / 100) << name;
        EXPECT_GT(dark, total / 2) << name;
    }
}

}  // namespace
