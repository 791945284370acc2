// Data that tries to do harm, without a window: files short of the pixels their
// header promises, pictures over the texture budget, level files with other
// line ends or too many entries, names that leave the data folder or carry
// control bytes, and named pipes in place of files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "assets/assets.h"
#include "assets/console_text.h"
#include "assets/data_name.h"
#include "assets/file_bytes.h"
#include "assets/level_file.h"
#include "assets/texture_budget.h"
#include "assets/texture_image.h"
#include "assets/tga_payload.h"
#include "assets_test_support.h"

namespace {

using assets_test::TgaLayout;

// Encodes a small test picture whose pixels all differ. With `rle` the first width * channels
// bytes, the whole top row, are overwritten with 7, because pixels that all differ would give the
// encoder no run to pack.
std::vector<uint8_t> tga(int width, int height, int channels, bool rle) {
    TgaLayout layout;
    layout.width = width;
    layout.height = height;
    layout.channels = channels;
    layout.rle = rle;
    layout.pixels = assets_test::patternPixels(width, height, channels);
    if (rle)
        for (int x = 0; x < width * channels; ++x) layout.pixels[x] = 7;  // a run to pack
    return assets_test::encodeTga(layout);
}

std::optional<assets::TextureImage> decode(const std::vector<uint8_t>& file) {
    return assets::decodeTextureImage(file.data(), file.size(), 4096);
}

// Finds the shortest complete prefix of a valid file by walking `needed` down from the full size,
// then decodes every shorter prefix, including the empty one at cut 0.
TEST(HostileTextures, EveryByteShortOfThePixelsIsRefused) {
    for (int channels : {1, 3, 4}) {
        for (bool rle : {false, true}) {
            SCOPED_TRACE(testing::Message() << channels << " channels" << (rle ? ", RLE" : ""));
            const std::vector<uint8_t> file = tga(8, 4, channels, rle);
            // The whole file must decode first; otherwise the refusals below would prove nothing
            // about the cut.
            ASSERT_TRUE(decode(file).has_value());
            // The encoder may append a footer; everything from the last pixel byte on must be there.
            std::size_t needed = file.size();
            while (needed > 0 && assets::tgaPayloadComplete(file.data(), needed - 1)) --needed;
            // A TGA header is 18 bytes, so a complete file has to reach past it into pixel data.
            EXPECT_GT(needed, 18u);
            for (std::size_t cut = 0; cut < needed; ++cut)
                EXPECT_FALSE(decode(std::vector<uint8_t>(file.begin(), file.begin() + cut)).has_value()) << cut;
        }
    }
}

TEST(HostileTextures, ASmallFileClaimingAHugePictureIsRefused) {
    std::vector<uint8_t> file(100, 0x55);
    // Sides are little-endian: 0x01, 0x10 is 0x1001 = 4097. At 24 bits the picture needs 4097 *
    // 4097 * 3 = 50356227 bytes, while only 82 follow the header.
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x10, 0x01, 0x10, 24, 0};  // 4097 x 4097
    std::copy(std::begin(header), std::end(header), file.begin());
    EXPECT_FALSE(assets::decodeTextureImage(file.data(), file.size(), 8192).has_value());
    file[2] = 10;  // the same as RLE: one packet, then nothing
    // 0xFF heads a run of 128 pixels in four bytes, so an RLE file may rightly be much smaller
    // than its picture. Even 82 bytes full of such packets would give only 20 * 128 = 2560 pixels.
    file[18] = 0xFF;
    EXPECT_FALSE(assets::decodeTextureImage(file.data(), file.size(), 8192).has_value());
}

TEST(HostileTextures, OtherFormatsAreNotTaken) {
    // A 1 x 1 grey PGM, which the decoder library would read.
    const std::string pgm = "P5\n1 1\n255\n\x80";
    EXPECT_FALSE(assets::decodeTextureImage(reinterpret_cast<const uint8_t*>(pgm.data()), pgm.size(), 4096));
}

TEST(HostileTextures, AChainOverTheAllowanceIsRefusedAndSaysSo) {
    const std::vector<uint8_t> file = tga(8, 4, 3, false);
    // 8 x 4 + 4 x 2 + 2 x 1 + 1 x 1 texels at four bytes each.
    const uint64_t bytes = assets::textureChainBytes(8, 4, 3);
    EXPECT_EQ(bytes, (32u + 8u + 2u + 1u) * 4u);
    // Starts as true so that the successful decode has to clear it. The allowance is inclusive:
    // the chain's 43 texels take 172 bytes, which pass at 172 and fail at 171.
    bool overBudget = true;
    EXPECT_TRUE(assets::decodeTextureImage(file.data(), file.size(), 4096, bytes, &overBudget).has_value());
    EXPECT_FALSE(overBudget);
    EXPECT_FALSE(assets::decodeTextureImage(file.data(), file.size(), 4096, bytes - 1, &overBudget).has_value());
    EXPECT_TRUE(overBudget);
}

// The budget is shared by the whole process, so the test compares against the starting use and
// gives back what it reserved. An exact fit is accepted, one byte more is refused without changing
// the count, and only the refusal prints.
TEST(HostileTextures, TheBudgetRefusesWhatDoesNotFit) {
    const uint64_t before = assets::textureMemoryInUse();
    const uint64_t left = assets::textureMemoryLeft();
    assets_test::CoutCapture console;
    EXPECT_FALSE(assets::reserveTextureMemory(left + 1));
    EXPECT_EQ(assets::textureMemoryInUse(), before);
    EXPECT_TRUE(assets::reserveTextureMemory(left));
    EXPECT_EQ(assets::textureMemoryLeft(), 0u);
    assets::releaseTextureMemory(left);
    EXPECT_EQ(assets::textureMemoryInUse(), before);
    const auto lines = console.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Texture memory budget of 1024 MB used up: texture left out.");
}

// One level entry with `end` after every line; the fifth number ends up in position[2].
std::string entry(const std::string& model, const std::string& end) {
    return "#GameObject" + end + model + end + "t.tga" + end + "1" + end + "2" + end + "3" + end + "4" + end + "5" +
           end;
}

// A CR LF pair must count as one line end. Read as two, it would put an empty line between the
// fields and shift those after it.
TEST(HostileLevel, CrLfAndCrLfAllEndALine) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        const assets::LevelFile level =
            assets::parseLevelText(entry("a.obj", end) + "# comment" + end + entry("b.obj", end));
        ASSERT_EQ(level.modelNames, (std::vector<std::string>{"a.obj", "b.obj"}));
        EXPECT_EQ(level.textureNames[1], "t.tga");
        EXPECT_EQ(level.objects[1].position[2], 5.0);
    }
    // Mixed in one file, and no line break after the last line.
    const assets::LevelFile mixed = assets::parseLevelText("#GameObject\ra.obj\r\nt.tga\n1\r2\n3\r\n4\r5");
    ASSERT_EQ(mixed.objects.size(), 1u);
    EXPECT_EQ(mixed.modelNames[0], "a.obj");
    EXPECT_EQ(mixed.objects[0].position[2], 5.0);
}

// Three entries too many still give a single console line, not one for each entry dropped.
TEST(HostileLevel, EntriesPastTheCapAreLeftOutWithALine) {
    std::string text;
    for (std::size_t i = 0; i < assets::maxLevelEntries + 3; ++i) text += entry("m.obj", "\n");
    assets_test::CoutCapture console;
    const assets::LevelFile level = assets::parseLevelText(text);
    EXPECT_EQ(level.objects.size(), assets::maxLevelEntries);
    const auto lines = console.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Level file: more than 4096 entries, the rest are left out.");
}

// Only a whole ".." component counts, so "a..b" and "..a" pass. "room/.." is refused even though
// it resolves to the folder itself.
TEST(HostileNames, NamesThatLeaveTheDataFolder) {
    for (const char* inside : {"a.obj", "room/a.obj", "a..b/c.obj", "..a", "./a.obj", "a/./b.obj"})
        EXPECT_TRUE(assets::staysInDataFolder(inside)) << inside;
    for (const char* outside : {"/etc/passwd", "../a.obj", "..", "room/../../a.obj", "room/..", "a//../b"})
        EXPECT_FALSE(assets::staysInDataFolder(outside)) << outside;
    // The explicit length of 10 keeps the bytes after the NUL in the view; without it the name
    // would end at "a.obj".
    EXPECT_FALSE(assets::staysInDataFolder(std::string_view("a.obj\0../x", 10)));
}

TEST(HostileNames, ControlBytesAreShownEscaped) {
    EXPECT_EQ(assets::printableText("room/chair.obj"), "room/chair.obj");
    EXPECT_EQ(assets::printableText("a\x1b[2Jb\a\r\n\x7f"), "a\\x1b[2Jb\\x07\\x0d\\x0a\\x7f");
    EXPECT_EQ(assets::printableText("caf\xc3\xa9 \xe2\x82\xac"), "caf\xc3\xa9 \xe2\x82\xac");  // UTF-8 stays
    // The literal is split because a hex escape takes every hex digit that follows, so the "1"
    // would otherwise become part of it.
    EXPECT_EQ(assets::printableText("\xc2\x9b"
                                    "1m"),
              "\\xc2\\x9b1m");                                            // C1 CSI
    EXPECT_EQ(assets::printableText("\x9b\xff\xc3"), "\\x9b\\xff\\xc3");  // broken UTF-8
    EXPECT_EQ(assets::printableText(std::string_view("a\0b", 3)), "a\\x00b");
}

// Nobody opens the pipe for writing, so an ordinary blocking open for reading would never return.
TEST(HostileFiles, ANamedPipeIsRefusedWithoutWaiting) {
    assets_test::TempWorkDir work;
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    // Filled beforehand to show that a failed read empties the caller's string instead of leaving
    // old content.
    std::string bytes = "old";
    EXPECT_FALSE(assets::readFileBytes("pipe", bytes, 1 << 20));  // would block for ever on a blocking open
    EXPECT_TRUE(bytes.empty());
    assets::FileBuffer buffer;
    EXPECT_FALSE(assets::readFileBuffer("pipe", buffer, 1 << 20));
}

}  // namespace
