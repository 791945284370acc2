// Texture loading with a real OpenGL context (a hidden GLFW window, run under
// Xvfb): the uploaded sizes, the complete mipmap chain, the row order as OpenGL
// sees it, and the filter policy on every texture of the level table.
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/assets.h"
#include "assets_test_support.h"
#include "platform/platform.h"

namespace {

using assets_test::CoutCapture;
using assets_test::TgaLayout;
using Lines = std::vector<std::string>;

GLFWwindow* window = nullptr;

// Reports the context of the hidden test window to the asset code.
class HiddenWindowBackend final : public platform::Backend {
public:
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
    bool hasGraphics() override { return window != nullptr; }
};

struct Level {
    int width, height;
};

std::vector<Level> levelsOf(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<Level> levels;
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
    std::vector<Level> chain{{width, height}};
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        chain.push_back({width, height});
    }
    return chain;
}

bool operator==(const Level& a, const Level& b) { return a.width == b.width && a.height == b.height; }

std::ostream& operator<<(std::ostream& out, const Level& level) {
    return out << level.width << "x" << level.height;
}

// Loads a TGA into a fresh texture object; returns its name (0 on failure).
GLuint loadInto(const std::string& path) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (!loadTextureFile(path)) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

std::vector<uint8_t> readLevel0(GLuint texture, GLenum format, int channels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<uint8_t> bottomFirst(const std::vector<uint8_t>& topFirst, int width, int height, int channels) {
    std::vector<uint8_t> out;
    const std::size_t row = static_cast<std::size_t>(width) * channels;
    for (int y = height - 1; y >= 0; --y)
        out.insert(out.end(), topFirst.begin() + row * y, topFirst.begin() + row * (y + 1));
    return out;
}

class GlTextures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(window, nullptr);
        platform::useBackend(backend);
        ASSERT_TRUE(platform::hasGraphics());
        resetLevel();
    }
    void TearDown() override {
        resetLevel();
        platform::useBackend(platform::glfwBackend());  // ours dies with the fixture
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    void writeTga(const std::string& path, const TgaLayout& layout) {
        assets_test::writeFile(path, assets_test::encodeTga(layout));
    }
    TgaLayout rgbSpec(int width, int height, bool topRowFirst = false) {
        TgaLayout layout;
        layout.width = width;
        layout.height = height;
        layout.topRowFirst = topRowFirst;
        layout.pixels = assets_test::patternPixels(width, height, 3);
        return layout;
    }

    HiddenWindowBackend backend;
    assets_test::TempWorkDir work;
};

TEST_F(GlTextures, MipmapChainIsCompleteDownToOnePixel) {
    const int sizes[][2] = {{8, 4}, {1, 16}, {32, 32}, {2, 1}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        writeTga("t.tga", rgbSpec(size[0], size[1]));
        const GLuint texture = loadInto("t.tga");
        ASSERT_NE(texture, 0u);
        EXPECT_EQ(levelsOf(texture), fullChain(size[0], size[1]));
        glDeleteTextures(1, &texture);
    }
}

TEST_F(GlTextures, NonPowerOfTwoIsRescaled) {
    writeTga("t.tga", rgbSpec(5, 3));
    const GLuint texture = loadInto("t.tga");
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(levelsOf(texture), fullChain(8, 4));
    glDeleteTextures(1, &texture);
}

TEST_F(GlTextures, BothRowOrdersGiveTheSameUprightImage) {
    const TgaLayout bottomUp = rgbSpec(4, 4, false);
    const TgaLayout topDown = rgbSpec(4, 4, true);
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

TEST_F(GlTextures, BrokenFilesReportFailure) {
    assets_test::writeFile("broken.tga", std::string("not an image at all"));
    EXPECT_EQ(loadInto("broken.tga"), 0u);
    EXPECT_EQ(loadInto("missing.tga"), 0u);
}

struct FilterRow {
    bool bilinear;
    MipmapMode mode;
    GLint mag, min;
};

TEST_F(GlTextures, LevelTableFollowsTheFilterPolicy) {
    assets_test::writeFile("levels/Level.txt",
                           "#GameObject\na.obj\nobj_textures/a.tga\n1\n0\n0\n0\n0\n"
                           "#GameObject\na.obj\nobj_textures/missing.tga\n1\n0\n0\n0\n0\n"
                           "#TransparentObject\na.obj\nobj_textures/b.tga\n1\n0\n0\n0\n0\n");
    writeTga("models/obj_textures/a.tga", rgbSpec(16, 8));
    writeTga("models/obj_textures/b.tga", rgbSpec(3, 3));
    for (const char* name : alternativeTextureNames) writeTga(std::string("models/") + name, rgbSpec(2, 2));

    CoutCapture startup;
    loadLevel();
    const Lines lines = startup.lines();
    const std::size_t n = textureNames().size();
    ASSERT_EQ(n, 13u);
    ASSERT_EQ(textureIds().size(), n);

    // The missing file reports after its own line, and the next one still loads.
    const auto missing = std::find(lines.begin(), lines.end(), "loading texture1: models/obj_textures/missing.tga");
    ASSERT_NE(missing, lines.end());
    EXPECT_EQ(*(missing + 1), "Error reading texture.");
    EXPECT_EQ(*(missing + 2), "loading texture2: models/obj_textures/b.tga");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error reading texture."), 1);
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
        ASSERT_EQ(textureIds().size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const GLuint id = textureIds()[i];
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

TEST_F(GlTextures, ReloadAndResetDeleteTheOldTextureObjects) {
    const auto textureObjects = [] {
        int count = 0;
        for (GLuint name = 1; name < 500; ++name)
            if (glIsTexture(name)) ++count;
        return count;
    };
    const int before = textureObjects();
    assets_test::writeFile("levels/Level.txt", "#GameObject\na.obj\na.tga\n1\n0\n0\n0\n0\n");
    writeTga("models/a.tga", rgbSpec(2, 2));
    {
        CoutCapture quiet;
        loadLevel();
        EXPECT_EQ(textureObjects(), before + 11);
        loadTextures(false, MipmapMode::Nearest);
        loadTextures(true, MipmapMode::Linear);
        EXPECT_EQ(textureObjects(), before + 11);
        loadLevel();  // a second level replaces the first one's textures
        EXPECT_EQ(textureObjects(), before + 11);
    }
    resetLevel();
    EXPECT_EQ(textureObjects(), before);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!glfwInit()) {
        std::cerr << "glfwInit failed: no display?" << std::endl;
        return 1;
    }
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    window = glfwCreateWindow(64, 64, "asset tests", nullptr, nullptr);
    if (!window) {
        std::cerr << "no OpenGL window" << std::endl;
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    const int result = RUN_ALL_TESTS();
    glfwDestroyWindow(window);
    window = nullptr;
    glfwTerminate();
    return result;
}
