// Texture loading with a real OpenGL context (a hidden GLFW window, run under
// Xvfb): the uploaded sizes, the complete mipmap chain and its texels (those
// GLU's gluBuild2DMipmaps made), the row order as OpenGL sees it, the filter
// policy on every texture of the level table, a file named twice read once,
// and filter changes that keep the texture objects and their images.
#include <GL/gl.h>
#include <GL/glu.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/assets.h"
#include "assets/texture_file.h"
#include "assets/texture_image.h"
#include "assets_test_support.h"
#include "platform/platform.h"

namespace {

using assets_test::CoutCapture;
using assets_test::TgaLayout;
using Lines = std::vector<std::string>;

// Set by main before any test runs and cleared after the last one. The backend below and the
// fixture's setup use it to tell whether there is a context.
GLFWwindow* window = nullptr;

// Reports the context of the hidden test window to the asset code.
class HiddenWindowBackend final : public platform::Backend {
public:
    // Most answers are fixed: no key is ever down, the mouse rests at 0, 0, and opening, swapping
    // and terminating do nothing, because main owns the window. Only the time and the two
    // questions about the window depend on real state.
    bool init() override { return true; }
    platform::VideoMode desktopMode() override { return {1024, 768}; }
    bool openWindow(int, int, platform::WindowMode) override { return true; }
    double time() override { return glfwGetTime(); }
    int key(int) override { return platform::Release; }
    void mousePosition(int& x, int& y) override { x = y = 0; }
    bool windowOpened() override { return window != nullptr; }
    void swapBuffers() override {}
    void* procAddress(const char*) override { return nullptr; }
    void terminate() override {}
    // The answer follows the window, so it is yes during the tests and no once main has cleared
    // the pointer.
    bool hasGraphics() override { return window != nullptr; }
};

// Sides of one mipmap level, in texels.
struct Level {
    int width, height;
};

// Asks OpenGL which levels hold an image. A level without one reports width 0, which ends the
// list, so a texture object that never got an image gives an empty list. The texture stays bound
// afterwards.
std::vector<Level> levelsOf(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<Level> levels;
    // 20 levels are enough for sides up to 524288, since level 19 is the 1 x 1 of that size. The
    // bound only keeps the loop finite.
    for (int level = 0; level < 20; ++level) {
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width == 0 || height == 0) break;
        levels.push_back({width, height});
    }
    return levels;
}

// The chain a complete mipmapped texture of this size has, down to 1 x 1.
std::vector<Level> fullChain(int width, int height) {
    // Each side is halved and rounded down but never goes below 1, so the shorter side waits while
    // the longer one shrinks: 8x4 gives 8x4, 4x2, 2x1, 1x1.
    std::vector<Level> chain{{width, height}};
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        chain.push_back({width, height});
    }
    return chain;
}

// Needed to compare whole vectors of levels with EXPECT_EQ; the output operator below makes a
// failure readable.
bool operator==(const Level& a, const Level& b) { return a.width == b.width && a.height == b.height; }

std::ostream& operator<<(std::ostream& out, const Level& level) { return out << level.width << "x" << level.height; }

// Loads a TGA into a fresh texture object; returns its name (0 on failure).
GLuint loadInto(const std::string& path) {
    // loadTextureFile takes no texture name: the image goes to whatever is bound to GL_TEXTURE_2D,
    // so the new object must be bound before the call. On failure the object is deleted again, and
    // 0 can stand for failure because glGenTextures never hands it out.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (!loadTextureFile(path)) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

// Reads level 0 as tightly packed bytes, in OpenGL's order with the bottom row first. The format
// must have exactly as many components as channels says, because the buffer is sized from channels
// and OpenGL writes by format.
std::vector<uint8_t> readLevel0(GLuint texture, GLenum format, int channels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
    // The default alignment of 4 pads each row: 2 RGB texels are 6 bytes but would take 8, so the
    // texels would shift and the last row could run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Maps a channel count to the matching pixel format; anything but 1, 2 or 3 is taken as RGBA. The
// read-back and the GLU upload both use it, so they agree on the byte order.
GLenum formatOf(int channels) {
    switch (channels) {
    case 1: return GL_LUMINANCE;
    case 2: return GL_LUMINANCE_ALPHA;
    case 3: return GL_RGB;
    default: return GL_RGBA;
    }
}

// Every level of a texture as OpenGL gives it back, level 0 first.
std::vector<std::vector<uint8_t>> texelsOf(GLuint texture, int channels) {
    // Like levelsOf, it stops at the first level without an image, so the length of the result is
    // also the number of levels. Comparing two results therefore compares sizes of chains and
    // texels together.
    std::vector<std::vector<uint8_t>> levels;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int level = 0; level < 20; ++level) {
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width == 0 || height == 0) break;
        std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
        glGetTexImage(GL_TEXTURE_2D, level, formatOf(channels), GL_UNSIGNED_BYTE, pixels.data());
        levels.push_back(std::move(pixels));
    }
    return levels;
}

struct Filters {
    GLint mag = 0, min = 0;
};

// Reads the filters stored in the texture object itself and leaves that texture bound.
Filters filtersOf(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    Filters filters;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filters.mag);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filters.min);
    return filters;
}

// The console lines of one table load or filter change, as a load prints them.
Lines expectedTableLines(const std::vector<std::string>& names, const std::vector<bool>& readable) {
    // Builds one line for each entry, repeated names included, with the error line directly after
    // the entry it belongs to. readable needs one flag for each name, in the same order.
    Lines lines;
    for (std::size_t i = 0; i < names.size(); ++i) {
        lines.push_back("loading texture" + std::to_string(i) + ": models/" + names[i]);
        if (!readable[i]) lines.push_back("Error reading texture.");
    }
    return lines;
}

// Turns a picture stored top row first into the order OpenGL returns, by copying whole rows from
// the last to the first. The texels within a row keep their order.
std::vector<uint8_t> bottomFirst(const std::vector<uint8_t>& topFirst, int width, int height, int channels) {
    std::vector<uint8_t> out;
    const std::size_t row = static_cast<std::size_t>(width) * channels;
    for (int y = height - 1; y >= 0; --y)
        out.insert(out.end(), topFirst.begin() + row * y, topFirst.begin() + row * (y + 1));
    return out;
}

// Puts the hidden window's backend in place around each test and starts and ends with an empty
// level, so no texture of one test is left for the next.
class GlTextures : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs OpenGL calls
        // without a context.
        ASSERT_NE(window, nullptr);
        platform::useBackend(backend);
        ASSERT_TRUE(platform::hasGraphics());
        resetLevel();
    }
    void TearDown() override {
        // Comes first, while our backend still reports a context, so that the textures can be
        // deleted. After that the standard backend is put back.
        resetLevel();
        platform::useBackend(platform::glfwBackend());  // ours dies with the fixture
        // OpenGL keeps an error flag until it is read. Reading it here charges an error to the
        // test that caused it and not to a later one.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    void writeTga(const std::string& path, const TgaLayout& layout) {
        assets_test::writeFile(path, assets_test::encodeTga(layout));
    }
    // The pixels are given top row first in either case; topRowFirst only chooses the order in
    // which the file stores the rows.
    TgaLayout rgbLayout(int width, int height, bool topRowFirst = false) {
        TgaLayout layout;
        layout.width = width;
        layout.height = height;
        layout.topRowFirst = topRowFirst;
        layout.pixels = assets_test::patternPixels(width, height, 3);
        return layout;
    }

    // Lives as long as the fixture, and thus through TearDown, which takes it out of use before it
    // is destroyed.
    HiddenWindowBackend backend;
    assets_test::TempWorkDir work;
};

TEST_F(GlTextures, MipmapChainIsCompleteDownToOnePixel) {
    // The thin shapes matter most: 1x16 has five levels, and its width must stay 1 while the
    // height goes on shrinking.
    const int sizes[][2] = {{8, 4}, {1, 16}, {32, 32}, {2, 1}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        writeTga("t.tga", rgbLayout(size[0], size[1]));
        const GLuint texture = loadInto("t.tga");
        ASSERT_NE(texture, 0u);
        EXPECT_EQ(levelsOf(texture), fullChain(size[0], size[1]));
        glDeleteTextures(1, &texture);
    }
}

// The driver is told the chain's last level before the first one arrives
// (else Mesa lays out storage for level 0 alone and holds it twice until the
// texture is drawn); it is the level OpenGL would stop at anyway.
TEST_F(GlTextures, TheWholeChainIsAnnouncedBeforeItsFirstLevel) {
    const int sizes[][2] = {{1, 1}, {8, 4}, {1, 16}, {32, 32}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        writeTga("t.tga", rgbLayout(size[0], size[1]));
        const GLuint texture = loadInto("t.tga");
        ASSERT_NE(texture, 0u);
        // Starts at -1, which no chain gives, so a query that wrote nothing would fail the check.
        GLint maxLevel = -1;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
        // OpenGL's default here is 1000, so a loader that sets nothing fails. For 8x4 the chain
        // has 4 levels and the last one is 3; for 1x1 it is 0.
        EXPECT_EQ(maxLevel, static_cast<GLint>(fullChain(size[0], size[1]).size()) - 1);
        glDeleteTextures(1, &texture);
    }
}

// Each side grows to the next power of two: 5 becomes 8 and 3 becomes 4. The chain then starts
// from 8x4, not from the size in the file.
TEST_F(GlTextures, NonPowerOfTwoIsRescaled) {
    writeTga("t.tga", rgbLayout(5, 3));
    const GLuint texture = loadInto("t.tga");
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(levelsOf(texture), fullChain(8, 4));
    glDeleteTextures(1, &texture);
}

// The same picture is written once with its bottom row first and once with its top row first. The
// loader must read the order from the file, or one of the two comes out upside down.
TEST_F(GlTextures, BothRowOrdersGiveTheSameUprightImage) {
    const TgaLayout bottomUp = rgbLayout(4, 4, false);
    const TgaLayout topDown = rgbLayout(4, 4, true);
    writeTga("bottom_up.tga", bottomUp);
    writeTga("top_down.tga", topDown);
    const GLuint a = loadInto("bottom_up.tga");
    const GLuint b = loadInto("top_down.tga");
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    // OpenGL's row 0 is the bottom of the picture.
    const std::vector<uint8_t> expected = bottomFirst(bottomUp.pixels, 4, 4, 3);
    EXPECT_EQ(readLevel0(a, GL_RGB, 3), expected);
    EXPECT_EQ(readLevel0(b, GL_RGB, 3), expected);
    glDeleteTextures(1, &a);
    glDeleteTextures(1, &b);
}

TEST_F(GlTextures, RleAndGreyAndAlphaLoad) {
    // The top row is one run of equal bytes and the bottom row has no repeats, so both kinds of
    // RLE packets can occur in one small image. Read back, the bottom row comes first.
    TgaLayout grey;
    grey.width = 4;
    grey.height = 2;
    grey.channels = 1;
    grey.rle = true;
    grey.pixels = {10, 10, 10, 10, 20, 30, 40, 50};  // top row first
    writeTga("grey.tga", grey);
    const GLuint g = loadInto("grey.tga");
    ASSERT_NE(g, 0u);
    EXPECT_EQ(readLevel0(g, GL_LUMINANCE, 1), (std::vector<uint8_t>{20, 30, 40, 50, 10, 10, 10, 10}));

    // The four channels of a texel differ from each other, so swapped colours or a lost alpha show
    // in the comparison. The first two texels are equal and can form a run.
    TgaLayout rgba;
    rgba.width = 2;
    rgba.height = 2;
    rgba.channels = 4;
    rgba.rle = true;
    rgba.topRowFirst = true;
    rgba.pixels = {1, 2, 3, 4, 1, 2, 3, 4, 9, 8, 7, 6, 5, 4, 3, 2};
    writeTga("rgba.tga", rgba);
    const GLuint c = loadInto("rgba.tga");
    ASSERT_NE(c, 0u);
    EXPECT_EQ(readLevel0(c, GL_RGBA, 4), bottomFirst(rgba.pixels, 2, 2, 4));
    glDeleteTextures(1, &g);
    glDeleteTextures(1, &c);
}

// The chain we build against the one GLU built from the same decoded image,
// and level 0 against a plain upload of it: the pictures must not change.
TEST_F(GlTextures, LevelsAreThoseOfGluAndLevelZeroIsThePlainUpload) {
    // Covers one, three and four channels, chains in which one side is 1 from the start, a 64x2
    // that narrows to one row early, and 5x3, which must first be rescaled.
    const int shapes[][3] = {{16, 8, 3}, {8, 16, 4}, {1, 8, 1}, {8, 1, 3}, {32, 32, 4}, {5, 3, 3}, {64, 2, 1}};
    for (const auto& shape : shapes) {
        const int width = shape[0], height = shape[1], channels = shape[2];
        SCOPED_TRACE(testing::Message() << width << "x" << height << "x" << channels);
        TgaLayout layout;
        layout.width = width;
        layout.height = height;
        layout.channels = channels;
        layout.pixels = assets_test::patternPixels(width, height, channels);
        // Odd sums in places, so a wrong rounding shows.
        for (std::size_t i = 0; i < layout.pixels.size(); i += 3) layout.pixels[i] = static_cast<uint8_t>(i * 37 + 1);
        // The same bytes are decoded directly and loaded from the file. The decoded picture
        // already has its final sides, 8x4 for the 5x3 file, so GLU has nothing to rescale and
        // only its halving is compared.
        const std::vector<uint8_t> file = assets_test::encodeTga(layout);
        writeTga("t.tga", layout);
        const auto decoded = assets::decodeTextureImage(file.data(), file.size(), 4096);
        ASSERT_TRUE(decoded.has_value());

        const GLuint ours = loadInto("t.tga");
        ASSERT_NE(ours, 0u);
        GLuint glu = 0, plain = 0;
        glGenTextures(1, &glu);
        glGenTextures(1, &plain);
        // The decoded rows have no padding, so the default alignment of 4 would misread widths
        // such as 1 texel with one channel. The default is restored after both uploads, so later
        // tests start with it.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glBindTexture(GL_TEXTURE_2D, glu);
        // The second argument is the older form of the internal format, a channel count from 1 to
        // 4. GLU returns 0 on success.
        ASSERT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, channels, decoded->width, decoded->height, formatOf(channels),
                                    GL_UNSIGNED_BYTE, decoded->pixels.data()),
                  0);
        glBindTexture(GL_TEXTURE_2D, plain);
        // Only level 0 is uploaded here, so reading this texture back must stop after one level,
        // as checked below.
        glTexImage2D(GL_TEXTURE_2D, 0, channels, decoded->width, decoded->height, 0, formatOf(channels),
                     GL_UNSIGNED_BYTE, decoded->pixels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

        const auto ourLevels = texelsOf(ours, channels);
        const auto gluLevels = texelsOf(glu, channels);
        const auto plainLevels = texelsOf(plain, channels);
        // Equal lengths are asserted first, since the loop uses one index for both chains.
        ASSERT_EQ(ourLevels.size(), gluLevels.size());
        for (std::size_t level = 0; level < ourLevels.size(); ++level)
            EXPECT_EQ(ourLevels[level], gluLevels[level]) << "level " << level;
        ASSERT_EQ(plainLevels.size(), 1u);
        EXPECT_EQ(ourLevels[0], plainLevels[0]);
        // Level 0 must come back byte for byte as decoded: building the chain must not change the
        // picture it starts from.
        EXPECT_EQ(ourLevels[0], decoded->pixels);
        const GLuint textures[] = {ours, glu, plain};
        glDeleteTextures(3, textures);
    }
}

// Both a file that cannot be decoded and one that is missing must come back as a plain failure.
// TearDown also checks that neither left an OpenGL error behind.
TEST_F(GlTextures, BrokenFilesReportFailure) {
    assets_test::writeFile("broken.tga", std::string("not an image at all"));
    EXPECT_EQ(loadInto("broken.tga"), 0u);
    EXPECT_EQ(loadInto("missing.tga"), 0u);
}

// One line of the filter policy: the two settings and the magnification and minification filters
// they must give.
struct FilterRow {
    bool bilinear;
    MipmapMode mode;
    GLint mag, min;
};

TEST_F(GlTextures, LevelTableFollowsTheFilterPolicy) {
    // Three entries, with the missing file in the middle, so the table shows that a failure
    // neither stops the load nor shifts the entries after it. With the ten alternative textures
    // the table has 13 entries.
    assets_test::writeFile("levels/Level.txt",
                           "#GameObject\na.obj\nobj_textures/a.tga\n1\n0\n0\n0\n0\n"
                           "#GameObject\na.obj\nobj_textures/missing.tga\n1\n0\n0\n0\n0\n"
                           "#TransparentObject\na.obj\nobj_textures/b.tga\n1\n0\n0\n0\n0\n");
    writeTga("models/obj_textures/a.tga", rgbLayout(16, 8));
    writeTga("models/obj_textures/b.tga", rgbLayout(3, 3));
    // The alternatives all exist here, so exactly one error line is expected below.
    for (const char* name : alternativeTextureNames) writeTga(std::string("models/") + name, rgbLayout(2, 2));

    CoutCapture startup;
    loadLevel();
    const Lines lines = startup.lines();
    const std::size_t n = textureNames().size();
    ASSERT_EQ(n, 13u);
    ASSERT_EQ(textureIds().size(), n);

    // The missing file reports after its own line, and the next one still loads.
    const auto missing = std::find(lines.begin(), lines.end(), "loading texture1: models/obj_textures/missing.tga");
    // Asserted because the next two checks look at the lines after this one, which must not be
    // tried from the end of the list.
    ASSERT_NE(missing, lines.end());
    EXPECT_EQ(*(missing + 1), "Error reading texture.");
    EXPECT_EQ(*(missing + 2), "loading texture2: models/obj_textures/b.tga");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error reading texture."), 1);
    // Entries keep their places: the 16x8 file is entry 0, and the 3x3 file, rescaled to 4x4, is
    // entry 2. Entry 1 has a texture object but no image.
    EXPECT_EQ(levelsOf(textureIds()[0]), fullChain(16, 8));
    EXPECT_EQ(levelsOf(textureIds()[2]), fullChain(4, 4));
    EXPECT_TRUE(levelsOf(textureIds()[1]).empty());

    const FilterRow rows[] = {
        {true, MipmapMode::Off, GL_LINEAR, GL_LINEAR},
        {true, MipmapMode::Nearest, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST},
        {true, MipmapMode::Linear, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR},
        {false, MipmapMode::Off, GL_NEAREST, GL_NEAREST},
        {false, MipmapMode::Nearest, GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST},
        {false, MipmapMode::Linear, GL_NEAREST, GL_NEAREST_MIPMAP_LINEAR},
    };
    const std::vector<SceneObject> game = levelObjects();
    for (const FilterRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "bilinear " << row.bilinear << " mode " << static_cast<int>(row.mode));
        if (!(row.bilinear && row.mode == MipmapMode::Off)) {  // the first row is the start-up load
            CoutCapture reload;
            loadTextures(row.bilinear, row.mode);
        }
        // The ids are asked for again in every row, because a reload may put other texture objects
        // into the table.
        ASSERT_EQ(textureIds().size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const GLuint id = textureIds()[i];
            // The entry of the missing file is included: it too must own a texture object with the
            // filters set.
            EXPECT_TRUE(glIsTexture(id)) << "texture " << i;
            glBindTexture(GL_TEXTURE_2D, id);
            GLint mag = 0, min = 0;
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
            EXPECT_EQ(mag, row.mag) << "texture " << i;
            EXPECT_EQ(min, row.min) << "texture " << i;
        }
    }
    // Filter changes never touch what the game's objects may show.
    for (std::size_t i = 0; i < game.size(); ++i) EXPECT_EQ(game[i].textureCount, 1);

    // An unknown mode sets only the magnification filter.
    loadTextures(true, static_cast<MipmapMode>(9));
    glBindTexture(GL_TEXTURE_2D, textureIds()[0]);
    GLint mag = 0, min = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    EXPECT_EQ(mag, GL_LINEAR);
    EXPECT_EQ(min, GL_NEAREST_MIPMAP_LINEAR);  // OpenGL's default
}

// Entries 0 and 2 name one file, entries 1 and 4 one missing file.
const char* const repeatingLevel =
    "#GameObject\na.obj\nobj_textures/a.tga\n1\n0\n0\n0\n0\n"
    "#GameObject\na.obj\nobj_textures/missing.tga\n1\n0\n0\n0\n0\n"
    "#GameObject\na.obj\nobj_textures/a.tga\n1\n0\n0\n0\n0\n"
    "#GameObject\na.obj\nobj_textures/b.tga\n1\n0\n0\n0\n0\n"
    "#GameObject\na.obj\nobj_textures/missing.tga\n1\n0\n0\n0\n0\n";

TEST_F(GlTextures, AFileNamedTwiceIsReadOnceAndBothEntriesHoldItsImage) {
    assets_test::writeFile("levels/Level.txt", repeatingLevel);
    // Four channels, so that alpha is compared as well. The pattern is made anew because 16 x 8
    // texels now need 512 bytes instead of 384.
    TgaLayout a = rgbLayout(16, 8);
    a.channels = 4;
    a.pixels = assets_test::patternPixels(16, 8, 4);
    writeTga("models/obj_textures/a.tga", a);
    writeTga("models/obj_textures/b.tga", rgbLayout(4, 4));
    for (const char* name : alternativeTextureNames) writeTga(std::string("models/") + name, rgbLayout(2, 2));

    // The counter is not reset between tests, so only its difference counts. It is taken right
    // after the load, before the test loads a file of its own.
    const int64_t readsBefore = assets::textureFileReads();
    CoutCapture startup;
    loadLevel();
    const int64_t reads = assets::textureFileReads() - readsBefore;
    const std::size_t n = textureNames().size();
    ASSERT_EQ(n, 15u);
    // a, missing, b and the ten alternatives: one read per distinct name.
    EXPECT_EQ(reads, 13);

    // Every entry keeps its own line, and a missing file its error, in order.
    std::vector<bool> readable(n, true);
    // Both entries that name the missing file must report it, although it is tried only once.
    readable[1] = readable[4] = false;
    // A level load prints other lines too, so only those about textures are kept, in their order.
    // The prefix must stand at the start of the line.
    Lines textureLines;
    for (const std::string& line : startup.lines())
        if (line.rfind("loading texture", 0) == 0 || line == "Error reading texture.") textureLines.push_back(line);
    EXPECT_EQ(textureLines, expectedTableLines(textureNames(), readable));

    // Two texture objects, one image: the same as the file loaded on its own.
    const std::vector<uint32_t> ids = textureIds();
    ASSERT_EQ(ids.size(), n);
    // The entries share the picture but not the texture object, so each can be filtered and
    // deleted on its own.
    EXPECT_NE(ids[0], ids[2]);
    // This object is not in the level's table, so the test deletes it itself at the end.
    const GLuint alone = loadInto("models/obj_textures/a.tga");
    ASSERT_NE(alone, 0u);
    const auto expected = texelsOf(alone, 4);
    EXPECT_EQ(expected.size(), fullChain(16, 8).size());
    EXPECT_EQ(texelsOf(ids[0], 4), expected);
    EXPECT_EQ(texelsOf(ids[2], 4), expected);
    // The entry after the repeated file must get its own image, not the one kept for the repeat.
    EXPECT_EQ(levelsOf(ids[3]), fullChain(4, 4));
    EXPECT_TRUE(levelsOf(ids[1]).empty());
    EXPECT_TRUE(levelsOf(ids[4]).empty());
    glDeleteTextures(1, &alone);
}

// F4 and F5: the same lines as a reload from disk, no file read, the same
// texture objects with the same images, the filters of the policy table.
TEST_F(GlTextures, FilterChangesKeepTheTexturesAndSetThePolicyOnEveryEntry) {
    assets_test::writeFile("levels/Level.txt", repeatingLevel);
    writeTga("models/obj_textures/a.tga", rgbLayout(16, 8));
    writeTga("models/obj_textures/b.tga", rgbLayout(3, 5));
    for (const char* name : alternativeTextureNames) writeTga(std::string("models/") + name, rgbLayout(2, 2));
    {
        CoutCapture quiet;
        loadLevel();
    }
    const std::size_t n = textureNames().size();
    // The ids and all texels are copied before the first change and are what every later state is
    // compared with.
    const std::vector<uint32_t> ids = textureIds();
    std::vector<std::vector<std::vector<uint8_t>>> images;
    for (GLuint id : ids) images.push_back(texelsOf(id, 3));
    const std::vector<SceneObject> game = levelObjects();
    std::vector<bool> readable(n, true);
    readable[1] = readable[4] = false;

    // No row has the same minification filter as the one before it, and the first differs from the
    // GL_LINEAR of the start-up load, so a change that was not applied shows at once.
    const FilterRow rows[] = {
        {false, MipmapMode::Off, GL_NEAREST, GL_NEAREST},
        {true, MipmapMode::Nearest, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST},
        {false, MipmapMode::Linear, GL_NEAREST, GL_NEAREST_MIPMAP_LINEAR},
        {true, MipmapMode::Linear, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR},
        {false, MipmapMode::Nearest, GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST},
        {true, MipmapMode::Off, GL_LINEAR, GL_LINEAR},
    };
    for (const FilterRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "bilinear " << row.bilinear << " mode " << static_cast<int>(row.mode));
        // Taken anew in each row, so a file read is reported for the change that caused it.
        const int64_t readsBefore = assets::textureFileReads();
        CoutCapture change;
        applyTextureFilters(row.bilinear, row.mode);
        // The error lines are expected as well, although no file is opened: which entries failed
        // must be remembered from the load.
        EXPECT_EQ(change.lines(), expectedTableLines(textureNames(), readable));
        EXPECT_EQ(assets::textureFileReads(), readsBefore);
        // Compares the names and their order, not just the count: an object that was deleted and
        // made again could lose its image.
        ASSERT_EQ(textureIds(), ids);
        for (std::size_t i = 0; i < n; ++i) {
            const Filters filters = filtersOf(ids[i]);
            EXPECT_EQ(filters.mag, row.mag) << "texture " << i;
            EXPECT_EQ(filters.min, row.min) << "texture " << i;
        }
    }
    // One comparison after all six changes is enough, since an image lost or altered by any of
    // them would still differ here.
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(texelsOf(ids[i], 3), images[i]) << "texture " << i;
    for (std::size_t i = 0; i < game.size(); ++i) EXPECT_EQ(game[i].textureCount, 1);

    // A reload from disk prints what the filter change printed.
    CoutCapture reload;
    loadTextures(true, MipmapMode::Off);
    EXPECT_EQ(reload.lines(), expectedTableLines(textureNames(), readable));
}

TEST_F(GlTextures, ReloadAndResetDeleteTheOldTextureObjects) {
    // Counts the names below 500 that are texture objects. OpenGL has no call that lists them, so
    // the count holds only while the driver hands out small names.
    const auto textureObjects = [] {
        int count = 0;
        for (GLuint name = 1; name < 500; ++name)
            if (glIsTexture(name)) ++count;
        return count;
    };
    // Objects that exist already are counted first, so the checks need not start from zero.
    const int before = textureObjects();
    assets_test::writeFile("levels/Level.txt", "#GameObject\na.obj\na.tga\n1\n0\n0\n0\n0\n");
    writeTga("models/a.tga", rgbLayout(2, 2));
    {
        CoutCapture quiet;
        loadLevel();
        // One level entry and the ten alternatives. Only a.tga has been written, so this also
        // shows that an entry whose file cannot be read owns a texture object.
        EXPECT_EQ(textureObjects(), before + 11);
        // Two reloads in a row: if the old objects were kept, the count would grow by 11 each
        // time, to 33 above the start.
        loadTextures(false, MipmapMode::Nearest);
        loadTextures(true, MipmapMode::Linear);
        EXPECT_EQ(textureObjects(), before + 11);
        // A filter change works on the objects that are there, so it must neither add nor delete
        // any.
        applyTextureFilters(false, MipmapMode::Linear);
        EXPECT_EQ(textureObjects(), before + 11);
        loadLevel();  // a second level replaces the first one's textures
        EXPECT_EQ(textureObjects(), before + 11);
    }
    // The reset must delete the objects of entries with and without an image, which brings the
    // count back to where it began.
    resetLevel();
    EXPECT_EQ(textureObjects(), before);
}

}  // namespace

// The program has its own main because the window and its context must exist before the first test
// and outlive the last one.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Without a display the run fails with exit code 1; it does not pass with its tests skipped.
    if (!glfwInit()) {
        std::cerr << "glfwInit failed: no display?" << std::endl;
        return 1;
    }
    // Hints count only if set after glfwInit, which resets them, and before the window is created.
    // The window's size plays no part, as the tests read textures and not the screen.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    window = glfwCreateWindow(64, 64, "asset tests", nullptr, nullptr);
    if (!window) {
        std::cerr << "no OpenGL window" << std::endl;
        // GLFW is already initialized at this point, so it is shut down on this way out too.
        glfwTerminate();
        return 1;
    }
    // OpenGL calls act on the context that is current in the calling thread, so this must come
    // before any test.
    glfwMakeContextCurrent(window);
    // The result is kept so that the window can be destroyed before the program returns it. The
    // pointer is cleared as well, so the backend no longer reports a context that is gone.
    const int result = RUN_ALL_TESTS();
    glfwDestroyWindow(window);
    window = nullptr;
    glfwTerminate();
    return result;
}
