// Level file, scene objects, model cache and alternative textures, read through
// loadLevel in a temporary working folder without a window (the texture table
// then skips OpenGL but shapes the texture lists exactly as with one).
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/assets.h"
#include "assets/level_file.h"
#include "assets_test_support.h"
#include "platform/headless_backend.h"

namespace {

using assets_test::CoutCapture;
using assets_test::TempWorkDir;
using assets_test::writeFile;
using Lines = std::vector<std::string>;

// Builds one entry in the order the loader reads it: header, model, texture, then five number
// lines for scale, rotationY, x, y and z. The numbers argument must bring its own line ends, since
// a following entry is appended directly behind it. The default means scale 1, no rotation, at the
// origin.
std::string entry(const std::string& header, const std::string& model, const std::string& texture,
                  const std::string& numbers = "1\n0\n0\n0\n0\n") {
    return header + "\n" + model + "\n" + texture + "\n" + numbers;
}

// Compares whole lines, so a message with extra text before or after the wanted one does not count
// as found.
bool contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Copies the list behind the shared pointer, so tests compare the indices themselves and not which
// array holds them. The object must have a list, because the pointer is dereferenced unchecked.
std::vector<int32_t> texturesOf(const SceneObject& object) {
    return std::vector<int32_t>(object.textureIndices->begin(), object.textureIndices->end());
}

// The level lives in global state that outlasts a single test, so the fixture clears it on both
// sides of each test and lends it a backend and a folder of its own.
class Level : public testing::Test {
protected:
    void SetUp() override {
        platform::useBackend(headless);
        resetLevel();
    }
    // Runs before the members are destroyed, so the reset still happens with the headless backend
    // installed and the temporary folder in place.
    void TearDown() override {
        resetLevel();
        platform::useBackend(platform::glfwBackend());  // ours dies with the fixture
    }

    // Writes the level file and loads it; returns the console lines.
    Lines load(const std::string& levelText) {
        // The file is written before the capture begins, so the returned lines hold just what
        // loadLevel prints.
        writeFile("levels/Level.txt", levelText);
        CoutCapture console;
        loadLevel();
        return console.lines();
    }

    platform::HeadlessBackend headless;
    TempWorkDir work;
};

// The texture line also serves as the object's name, and the model name cube_xxx.obj is what turns
// on drawAsQuads. The numbers 1, 90, 10, 0, -20 land in scale, rotationY and position, while
// rotationZ has no line in the file and stays 0.
TEST_F(Level, WorkedExampleGivesOneOpaqueQuadObject) {
    load("#GameObject\ncube_xxx.obj\nobj_textures/table_2_CompleteMap.tga\n1\n90\n10\n0\n-20\n");
    const LevelState& level = levelState();
    ASSERT_EQ(level.objects.size(), 1u);
    const SceneObject& object = level.objects[0];
    EXPECT_EQ(object.name, "obj_textures/table_2_CompleteMap.tga");
    EXPECT_EQ(object.scale, 1.0);
    EXPECT_EQ(object.rotationY, 90.0);
    EXPECT_EQ(object.rotationZ, 0.0);
    EXPECT_EQ(object.position, (std::array<double, 3>{10, 0, -20}));
    EXPECT_TRUE(object.drawAsQuads);
    EXPECT_TRUE(object.visible);
    EXPECT_FALSE(object.isPointer);
    EXPECT_EQ(object.pointerName, "");
    EXPECT_EQ(object.currentTexture, 0);
    EXPECT_EQ(level.modelNames, Lines{"cube_xxx.obj"});
    // Both bounds are one past the last index of their group. With one opaque object and nothing
    // transparent, the transparent range from 1 to 1 is empty.
    EXPECT_EQ(groupBounds().opaqueEnd, 1);
    EXPECT_EQ(groupBounds().transparentEnd, 1);
}

// The pointer's name is whatever follows "#Pointer_", and its direction comes from the texture
// name: pointer_hor_1.tga is horizontal, pointer_ho.tga is not. Pointers count into the
// transparent range, here 0 to 3.
TEST_F(Level, PointerHeaderGivesAHiddenTransparentPointer) {
    load(
        "#Pointer_lamp\ncube_xxx.obj\nobj_textures/table_2_CompleteMap.tga\n1\n90\n10\n0\n-20\n"
        "#Pointer_radio\nm.obj\nobj_textures/pointer_hor_1.tga\n1\n0\n0\n0\n0\n"
        "#Pointer_\nm.obj\nobj_textures/pointer_ho.tga\n1\n0\n0\n0\n0\n");
    const LevelState& level = levelState();
    ASSERT_EQ(level.objects.size(), 3u);
    EXPECT_EQ(level.opaqueEnd, 0);
    EXPECT_EQ(level.transparentEnd, 3);
    EXPECT_TRUE(level.objects[0].isPointer);
    EXPECT_EQ(level.objects[0].pointerName, "lamp");
    EXPECT_FALSE(level.objects[0].horizontalPointer);
    EXPECT_FALSE(level.objects[0].visible);
    EXPECT_EQ(level.objects[1].pointerName, "radio");
    EXPECT_TRUE(level.objects[1].horizontalPointer);
    // An empty name is still a pointer, so code must ask isPointer and not test pointerName for
    // emptiness.
    EXPECT_EQ(level.objects[2].pointerName, "");
    EXPECT_TRUE(level.objects[2].isPointer);
    EXPECT_FALSE(level.objects[2].horizontalPointer);
}

// The kind matters only when recognised is true; rejected rows carry Opaque as a filler that is
// not compared.
struct HeaderCase {
    const char* line;
    bool recognised;
    SceneObjectKind kind;
};

// The rejected rows are near misses: a trailing space, a space after the hash, lower case, a
// missing underscore, a missing hash. "#Pointer_" with no name passes, while "#Pointer" does not.
const HeaderCase headerCases[] = {
    {"#GameObject", true, SceneObjectKind::Opaque},
    {"#TransparentObject", true, SceneObjectKind::Transparent},
    {"#TransparentGlowingObject", true, SceneObjectKind::TransparentGlowing},
    {"#Pointer_x", true, SceneObjectKind::Pointer},
    {"#Pointer_", true, SceneObjectKind::Pointer},
    {"#GameObject ", false, SceneObjectKind::Opaque},
    {"# GameObject", false, SceneObjectKind::Opaque},
    {"#gameobject", false, SceneObjectKind::Opaque},
    {"#Pointer", false, SceneObjectKind::Opaque},
    {"GameObject", false, SceneObjectKind::Opaque},
    {"#", false, SceneObjectKind::Opaque},
    {"", false, SceneObjectKind::Opaque},
};

TEST(LevelHeader, KindsAreExactAndCaseSensitive) {
    for (const HeaderCase& c : headerCases) {
        SCOPED_TRACE(std::string("line: '") + c.line + "'");
        const auto header = assets::readLevelHeader(c.line);
        // Stops at the first row whose recognition is wrong, which also means the kind below is
        // read only from a header that was expected.
        ASSERT_EQ(header.has_value(), c.recognised);
        if (header) {
            EXPECT_EQ(header->kind, c.kind);
        }
    }
}

// The trailing space spoils the first header. None of that entry's remaining lines is a header
// either, so they are passed over until "#GameObject" starts the second entry.
TEST_F(Level, UnrecognisedHeaderSkipsItsEntry) {
    load(entry("#GameObject ", "a.obj", "t1.tga") + entry("#GameObject", "b.obj", "t2.tga"));
    ASSERT_EQ(levelState().objects.size(), 1u);
    EXPECT_EQ(levelState().objects[0].name, "t2.tga");
}

// After a header the next seven lines belong to the entry whatever they contain. The first entry
// is one number short, so the second "#GameObject" is taken as its z value and fails to parse. The
// lines from b.obj on then have no header and create nothing.
TEST_F(Level, SeventhLineIsConsumedEvenAsAHeader) {
    const Lines console = load("#GameObject\na.obj\nt1.tga\n1\n0\n0\n0\n#GameObject\nb.obj\nt2.tga\n1\n0\n0\n0\n0\n");
    ASSERT_EQ(levelState().objects.size(), 1u);
    EXPECT_EQ(levelState().objects[0].name, "t1.tga");
    EXPECT_TRUE(contains(console, "Error reading position z!"));
}

// The final order is opaque, then transparent together with pointers, then glowing, with file
// order kept inside each group. Here that gives indices 0-1, 2-3 and 4-5, hence the ends 2 and 4.
TEST_F(Level, GroupsAreReorderedButKeepFileOrder) {
    load(entry("#TransparentGlowingObject", "g.obj", "glow1") + entry("#GameObject", "o.obj", "opaque1") +
         entry("#TransparentObject", "t.obj", "trans1") + entry("#Pointer_lamp", "p.obj", "pointer1") +
         entry("#GameObject", "o.obj", "opaque2") + entry("#TransparentGlowingObject", "g.obj", "glow2"));
    const LevelState& level = levelState();
    Lines names;
    for (const SceneObject& object : level.objects) names.push_back(object.name);
    EXPECT_EQ(names, (Lines{"opaque1", "opaque2", "trans1", "pointer1", "glow1", "glow2"}));
    // Model names are moved along with the objects, so one index must keep addressing the same
    // entry in both lists.
    EXPECT_EQ(level.modelNames, (Lines{"o.obj", "o.obj", "t.obj", "p.obj", "g.obj", "g.obj"}));
    const Lines expectedTextures = {"opaque1", "opaque2", "trans1", "pointer1", "glow1", "glow2"};
    // Only the first six names are compared, because the alternatives follow the objects' textures
    // in this list. This form of std::equal needs textureNames to hold at least six entries.
    EXPECT_TRUE(std::equal(expectedTextures.begin(), expectedTextures.end(), level.textureNames.begin()));
    EXPECT_EQ(level.opaqueEnd, 2);
    EXPECT_EQ(level.transparentEnd, 4);
}

struct NumberCase {
    const char* name;
    const char* numbers;  // the five number lines of the second entry
    double scale, rotationY, x, y, z;
    Lines messages;
};

// The first entry always supplies 7, 8, 9, 10, 11, so a kept value reveals its field. In "mixed",
// the blank line leaves rotationY at 8 and "abc" leaves y at 10, while "  4" parses despite its
// leading blanks. Failures of scale and rotationY are reported with the "position x" text, which
// is why that message can appear three times.
const NumberCase numberCases[] = {
    {"plain", "2\n45\n1.5\n-2\n3\n", 2, 45, 1.5, -2, 3, {}},
    {"trailing text", "2 times\n45deg\n1.5 cm\n-2;\n3 # note\n", 2, 45, 1.5, -2, 3, {}},
    {"failed fields keep the previous entry's value",
     "x\ny\nz\nw\nv\n",
     7,
     8,
     9,
     10,
     11,
     {"Error reading position x!", "Error reading position x!", "Error reading position x!",
      "Error reading position y!", "Error reading position z!"}},
    {"mixed", "3\n\n-1\nabc\n  4\n", 3, 8, -1, 10, 4, {"Error reading position x!", "Error reading position y!"}},
};

TEST_F(Level, NumberLines) {
    for (const NumberCase& c : numberCases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so the reset between rows is done here.
        resetLevel();
        const Lines console = load(entry("#GameObject", "a.obj", "first", "7\n8\n9\n10\n11\n") +
                                   entry("#GameObject", "a.obj", "second", c.numbers));
        ASSERT_EQ(levelState().objects.size(), 2u);
        const SceneObject& object = levelState().objects[1];
        EXPECT_EQ(object.scale, c.scale);
        EXPECT_EQ(object.rotationY, c.rotationY);
        EXPECT_EQ(object.position, (std::array<double, 3>{c.x, c.y, c.z}));
        // Model and texture loading print to the same console, so the number messages are picked
        // out by prefix. Their order and repetitions are part of the comparison.
        Lines numberMessages;
        for (const std::string& line : console)
            if (line.rfind("Error reading position", 0) == 0) numberMessages.push_back(line);
        EXPECT_EQ(numberMessages, c.messages);
    }
}

// Numbers pass through float before they are stored as double, so 0.1 arrives as 0.1f widened and
// is not equal to the double 0.1. The other tests use values that float holds exactly.
TEST_F(Level, NumbersAreSinglePrecision) {
    load(entry("#GameObject", "a.obj", "t", "0.1\n0\n0\n0\n0\n"));
    EXPECT_EQ(levelState().objects[0].scale, static_cast<double>(0.1f));
}

// With no previous entry to carry values over from, the failed fields stay at their starting value
// of zero, scale included.
TEST_F(Level, FailedNumberInTheFirstEntryIsZero) {
    load(entry("#GameObject", "a.obj", "t", "q\nq\nq\nq\nq\n"));
    const SceneObject& object = levelState().objects[0];
    EXPECT_EQ(object.scale, 0.0);
    EXPECT_EQ(object.position, (std::array<double, 3>{0, 0, 0}));
}

// The text stops right after the scale, without even a line end. The 2 is still read, and the
// missing lines keep 8, 9, 10 and 11 from the entry before, just as unparsable ones do.
TEST_F(Level, FileEndingInsideAnEntryStillCreatesIt) {
    load(entry("#GameObject", "a.obj", "first", "7\n8\n9\n10\n11\n") + "#TransparentObject\nb.obj\nsecond\n2");
    ASSERT_EQ(levelState().objects.size(), 2u);
    const SceneObject& object = levelState().objects[1];
    EXPECT_EQ(object.name, "second");
    EXPECT_EQ(object.scale, 2.0);
    EXPECT_EQ(object.rotationY, 8.0);
    EXPECT_EQ(object.position, (std::array<double, 3>{9, 10, 11}));
    EXPECT_EQ(levelState().modelNames[1], "b.obj");
}

// Carrying over covers the model and texture lines as well as the numbers, so a lone header at the
// end yields a second object equal to the first in name, scale and model.
TEST_F(Level, HeaderAsTheLastLineRepeatsThePreviousEntry) {
    load(entry("#GameObject", "a.obj", "first", "7\n8\n9\n10\n11\n") + "#GameObject\n");
    ASSERT_EQ(levelState().objects.size(), 2u);
    EXPECT_EQ(levelState().objects[1].name, "first");
    EXPECT_EQ(levelState().objects[1].scale, 7.0);
    EXPECT_EQ(levelState().modelNames[1], "a.obj");
}

// Headers and cube names are matched exactly, so a carriage return left on the line would lose the
// object or its quad flag. The comment and the blank line ahead of the header are skipped because
// neither is a header.
TEST_F(Level, CrLfLinesAndComments) {
    load("# a comment\r\n\r\n#GameObject\r\ncube-1_xxx.obj\r\nname.tga\r\n1\r\n2\r\n3\r\n4\r\n5\r\n");
    ASSERT_EQ(levelState().objects.size(), 1u);
    EXPECT_EQ(levelState().objects[0].name, "name.tga");
    EXPECT_TRUE(levelState().objects[0].drawAsQuads);
    EXPECT_EQ(levelState().objects[0].position, (std::array<double, 3>{3, 4, 5}));
}

// The whole model line has to match: a folder in front or a trailing space is enough to switch
// quads off.
TEST_F(Level, OnlyTheBareCubeNamesDrawAsQuads) {
    load(entry("#GameObject", "cube-1_xxx.obj", "a") + entry("#GameObject", "cube_xxx.obj", "b") +
         entry("#GameObject", "sub/cube-1_xxx.obj", "c") + entry("#GameObject", "cube_xxx.obj ", "d"));
    const LevelState& level = levelState();
    EXPECT_TRUE(level.objects[0].drawAsQuads);
    EXPECT_TRUE(level.objects[1].drawAsQuads);
    EXPECT_FALSE(level.objects[2].drawAsQuads);
    EXPECT_FALSE(level.objects[3].drawAsQuads);
}

TEST_F(Level, MissingFileGivesAnEmptyRoomWithTheAlternatives) {
    // The load helper would create the level file, so this test captures and loads by itself.
    CoutCapture console;
    loadLevel();
    const Lines lines = console.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Can not open level file");
    const LevelState& level = levelState();
    EXPECT_TRUE(level.objects.empty());
    EXPECT_EQ(groupBounds().opaqueEnd, 0);
    EXPECT_EQ(groupBounds().transparentEnd, 0);
    EXPECT_EQ(level.alternativeTextureCount, 10);
    EXPECT_EQ(textureNames().size(), 10u);
    EXPECT_EQ(textureIds().size(), 10u);
    EXPECT_EQ(lines[1], "loading texture0: models/obj_textures/alternativeMaps/book_fence_1_Dark01Map.tga");
    // One error line plus ten texture lines; with no objects, the alternatives are numbered from
    // 0.
    EXPECT_EQ(lines.size(), 11u);
}

// The table follows the regrouped object order and not the file order. Two objects take indices 0
// and 1, and the ten alternatives take 2 to 11.
TEST_F(Level, TextureTableListsObjectsThenAlternatives) {
    const Lines console = load(entry("#TransparentObject", "a.obj", "obj_textures/x.tga") +
                               entry("#GameObject", "a.obj", "obj_textures/x.tga"));
    ASSERT_EQ(textureNames().size(), 12u);
    EXPECT_EQ(textureNames()[0], "obj_textures/x.tga");
    EXPECT_EQ(textureNames()[1], "obj_textures/x.tga");  // duplicates are kept
    for (int k = 0; k < 10; ++k) EXPECT_EQ(textureNames()[2 + k], alternativeTextureNames[k]);
    EXPECT_TRUE(contains(console, "loading texture0: models/obj_textures/x.tga"));
    EXPECT_TRUE(contains(console, "loading texture11: models/obj_textures/alternativeMaps/notebook_1_HELP.tga"));
    // Each object shows its own entry of the table.
    EXPECT_EQ(texturesOf(levelState().objects[0]), (std::vector<int32_t>{0}));
    EXPECT_EQ(texturesOf(levelState().objects[1]), (std::vector<int32_t>{1}));
}

// Ten entries name one model, so it is announced and read once, and the objects hold the same
// position array. Its single triangle gives 3 corners times 3 coordinates, or 9 floats.
TEST_F(Level, ModelsAreReadOnceAndShared) {
    writeFile("models/chair.obj", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n");
    std::string text;
    for (int i = 0; i < 10; ++i) {
        std::string texture = "t";
        texture += std::to_string(i);
        text += entry("#GameObject", "chair.obj", texture);
    }
    const Lines console = load(text);
    EXPECT_EQ(std::count(console.begin(), console.end(), "loaded chair.obj..."), 1);
    EXPECT_EQ(std::count(console.begin(), console.end(), "loading model: chair.obj"), 1);
    const LevelState& level = levelState();
    ASSERT_EQ(level.meshes.size(), 1u);
    for (const SceneObject& object : level.objects) {
        EXPECT_EQ(object.mesh.positions.get(), level.meshes[0].positions.get());
        EXPECT_EQ(object.mesh.positionCount, 9);
    }
}

// Models are shared by the name exactly as written, not by the file it leads to, so "./chair.obj"
// gets a mesh of its own. Both files have the same content, so the expected result does not depend
// on whether the file system tells upper from lower case.
TEST_F(Level, DifferentNamesForOneFileAreTwoModels) {
    writeFile("models/Chair.obj", "v 1 2 3\n");
    writeFile("models/chair.obj", "v 1 2 3\n");
    const Lines console = load(entry("#GameObject", "chair.obj", "a") + entry("#GameObject", "./chair.obj", "b") +
                               entry("#GameObject", "Chair.obj", "c") + entry("#GameObject", "chair.obj", "d"));
    EXPECT_EQ(levelState().distinctModelNames, (Lines{"chair.obj", "./chair.obj", "Chair.obj"}));
    const auto& objects = levelState().objects;
    EXPECT_NE(objects[0].mesh.positions.get(), objects[1].mesh.positions.get());
    EXPECT_NE(objects[0].mesh.positions.get(), objects[2].mesh.positions.get());
    EXPECT_EQ(objects[0].mesh.positions.get(), objects[3].mesh.positions.get());
}

// Loading goes through the distinct names twice: first announcing them, then reading the files.
// The repeated a.obj adds no line, and the missing model leaves its object in the level with an
// empty mesh.
TEST_F(Level, AllLoadedLinesComeBeforeTheFirstLoadingModelLine) {
    writeFile("models/a.obj", "v 1 2 3\n");
    const Lines console = load(entry("#GameObject", "a.obj", "x") + entry("#GameObject", "missing.obj", "y") +
                               entry("#GameObject", "a.obj", "z"));
    const Lines expected = {"loaded a.obj...", "loaded missing.obj...", "loading model: a.obj",
                            "loading model: missing.obj", "Can not open model file"};
    // The range built below takes expected.size() lines from the front, so the console must have
    // at least that many. The texture lines come after them.
    ASSERT_GE(console.size(), expected.size());
    EXPECT_EQ(Lines(console.begin(), console.begin() + expected.size()), expected);
    EXPECT_EQ(levelState().objects[1].mesh.positionCount, 0);
}

// Three objects and ten alternatives make n = 13, so the dark table, alternative 4, has index 13 -
// 10 + 4 = 7. Only the table at index 2 receives it, giving {2, 7}; the one at index 0 keeps its
// single texture.
TEST_F(Level, DarkTableGoesToTheLaterOfTwoTables) {
    const Lines console = load(entry("#GameObject", "a.obj", "obj_textures/table_2_CompleteMap.tga") +
                               entry("#GameObject", "a.obj", "other") +
                               entry("#GameObject", "a.obj", "obj_textures/table_2_CompleteMap.tga"));
    const int32_t n = static_cast<int32_t>(textureNames().size());
    EXPECT_TRUE(contains(console, "loading secondary texture for: obj_textures/table_2_CompleteMap.tga at: 2"));
    const auto& objects = levelState().objects;
    EXPECT_EQ(texturesOf(objects[0]), (std::vector<int32_t>{0}));
    EXPECT_EQ(texturesOf(objects[1]), (std::vector<int32_t>{1}));
    EXPECT_EQ(texturesOf(objects[2]), (std::vector<int32_t>{2, n - 10 + 4}));
    EXPECT_EQ(objects[2].textureCount, 2);
    // The secondary line follows the alternative's own loading line.
    const auto loading = std::find(console.begin(), console.end(),
                                   "loading texture7: models/obj_textures/alternativeMaps/table_2_Dark01Map.tga");
    // The iterator is advanced and read next, which is valid only if the line was found.
    ASSERT_NE(loading, console.end());
    EXPECT_EQ(*(loading + 1), "loading secondary texture for: obj_textures/table_2_CompleteMap.tga at: 2");
}

// Six owners and one notebook make seven objects, so n is 17 and the alternatives start at 7.
// Owner 0 gets {0, 7}, owner 5 gets {5, 12}, and the notebook gets {6, 13, 14, 15, 16}.
TEST_F(Level, EveryAlternativeReachesItsOwner) {
    std::string text;
    for (const char* owner : alternativeTextureOwners) text += entry("#GameObject", "a.obj", owner);
    text += entry("#GameObject", "a.obj", notebookTextureName);
    const Lines console = load(text);
    const int32_t n = static_cast<int32_t>(textureNames().size());
    ASSERT_EQ(n, 17);
    const auto& objects = levelState().objects;
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(texturesOf(objects[k]), (std::vector<int32_t>{k, n - 10 + k})) << "owner " << k;
        EXPECT_TRUE(contains(console, std::string("loading secondary texture for: ") + alternativeTextureOwners[k] +
                                          " at: " + std::to_string(k)));
    }
    EXPECT_EQ(texturesOf(objects[6]), (std::vector<int32_t>{6, n - 4, n - 3, n - 2, n - 1}));
    EXPECT_EQ(objects[6].textureCount, 5);
}

// Unlike the table, a notebook does not have to be the last of its name. Regrouping puts both
// notebooks at 0 and 1 and the transparent object at 2; with n = 13 the letters are 9 to 12.
TEST_F(Level, EveryNotebookGetsTheFourLetters) {
    load(entry("#GameObject", "a.obj", notebookTextureName) + entry("#TransparentObject", "a.obj", "x") +
         entry("#GameObject", "a.obj", notebookTextureName));
    const int32_t n = static_cast<int32_t>(textureNames().size());
    const auto& objects = levelState().objects;
    EXPECT_EQ(texturesOf(objects[0]), (std::vector<int32_t>{0, n - 4, n - 3, n - 2, n - 1}));
    EXPECT_EQ(texturesOf(objects[1]), (std::vector<int32_t>{1, n - 4, n - 3, n - 2, n - 1}));
    EXPECT_EQ(texturesOf(objects[2]), (std::vector<int32_t>{2}));
}

// The alternatives are loaded even when no object uses them, so the table still has 1 + 10 = 11
// names.
TEST_F(Level, WithoutTargetsNoSecondaryTexture) {
    const Lines console = load(entry("#GameObject", "a.obj", "plain.tga"));
    for (const std::string& line : console) EXPECT_EQ(line.find("loading secondary texture for: "), std::string::npos);
    EXPECT_EQ(textureNames().size(), 11u);
    EXPECT_EQ(texturesOf(levelState().objects[0]), (std::vector<int32_t>{0}));
}

// Changing filters reloads the textures, but the secondary ones must not be attached again, or the
// lists would grow with each change. Both the level's objects and the copy taken earlier are
// checked after three reloads.
TEST_F(Level, FilterChangesLeaveTheTextureListsAlone) {
    load(entry("#GameObject", "a.obj", "obj_textures/TV_1_off_CompleteMap.tga") +
         entry("#GameObject", "a.obj", notebookTextureName) + entry("#GameObject", "a.obj", "plain"));
    const std::vector<SceneObject> game = levelObjects();
    std::vector<std::vector<int32_t>> before;
    for (const SceneObject& object : game) before.push_back(texturesOf(object));
    const MipmapMode modes[] = {MipmapMode::Nearest, MipmapMode::Linear, MipmapMode::Off};
    for (int round = 0; round < 3; ++round) {
        CoutCapture console;
        loadTextures(round % 2 == 0, modes[round]);
        for (const std::string& line : console.lines())
            EXPECT_EQ(line.find("loading secondary texture for: "), std::string::npos);
        EXPECT_EQ(textureIds().size(), textureNames().size());
    }
    for (std::size_t i = 0; i < game.size(); ++i) {
        EXPECT_EQ(texturesOf(game[i]), before[i]);
        EXPECT_EQ(texturesOf(levelState().objects[i]), before[i]);
        EXPECT_EQ(levelState().objects[i].textureCount, static_cast<int32_t>(before[i].size()));
    }
}

// Pointer equality shows that the copy is shallow: the objects are new, but the mesh data and
// index lists behind them are the level's own.
TEST_F(Level, GameCopySharesMeshesAndTextureLists) {
    writeFile("models/a.obj", "v 1 2 3\nf 1 1 1\n");
    load(entry("#GameObject", "a.obj", "x"));
    const std::vector<SceneObject> game = levelObjects();
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0].textureIndices.get(), levelState().objects[0].textureIndices.get());
    EXPECT_EQ(game[0].mesh.positions.get(), levelState().objects[0].mesh.positions.get());
}

// No reset is made between the two loads, so loadLevel itself has to drop the old objects, model
// names and textures. One glowing object lies past both group ends, so both are 0.
TEST_F(Level, ASecondLoadStartsFromAnEmptyLevel) {
    load(entry("#GameObject", "a.obj", "one") + entry("#GameObject", "b.obj", "two"));
    load(entry("#TransparentGlowingObject", "c.obj", "three"));
    const LevelState& level = levelState();
    ASSERT_EQ(level.objects.size(), 1u);
    EXPECT_EQ(level.objects[0].name, "three");
    EXPECT_EQ(level.distinctModelNames, Lines{"c.obj"});
    EXPECT_EQ(level.textureNames.size(), 11u);
    EXPECT_EQ(level.opaqueEnd, 0);
    EXPECT_EQ(level.transparentEnd, 0);
}

// Copies share the index array, so adding must replace the array and not write into it. The object
// goes from {0} to {0, 5} to {0, 5, 9}, while the copy made before keeps {0} and a count of 1.
TEST(SceneObjectOps, AddTextureGivesThisObjectALongerArray) {
    SceneObject object("n", 2.0, 30.0, {1, 2, 3}, false);
    const SceneObject earlierCopy = object;
    object.addTexture(5);
    object.addTexture(9);
    EXPECT_EQ(texturesOf(object), (std::vector<int32_t>{0, 5, 9}));
    EXPECT_EQ(object.textureCount, 3);
    EXPECT_EQ(texturesOf(earlierCopy), (std::vector<int32_t>{0}));
    EXPECT_EQ(earlierCopy.textureCount, 1);
}

// currentTexture is a position in the object's own list, while texture() returns the table index
// stored there: position 1 holds 4. With one entry the step wraps at once and stays at 0.
TEST(SceneObjectOps, NextTextureWrapsAround) {
    SceneObject object("n", 1.0, 0.0, {0, 0, 0}, false);
    object.nextTexture();
    EXPECT_EQ(object.currentTexture, 0);
    object.addTexture(4);
    object.nextTexture();
    EXPECT_EQ(object.currentTexture, 1);
    EXPECT_EQ(object.texture(), 4);
    object.nextTexture();
    EXPECT_EQ(object.currentTexture, 0);
}

// This form takes its first texture index from the caller instead of starting at 0, and shares the
// mesh's positions without copying them.
TEST(SceneObjectOps, MeshFormTakesMeshAndTexture) {
    Mesh mesh;
    mesh.positionCount = 3;
    mesh.positions = std::shared_ptr<float[]>(new float[3]{1, 2, 3});
    const SceneObject object("caster", mesh, 7, {4, 5, 6}, true);
    EXPECT_EQ(object.texture(), 7);
    EXPECT_EQ(object.textureCount, 1);
    EXPECT_EQ(object.mesh.positions.get(), mesh.positions.get());
    EXPECT_EQ(object.position, (std::array<double, 3>{4, 5, 6}));
    EXPECT_TRUE(object.drawAsQuads);
    EXPECT_TRUE(object.visible);
    EXPECT_FALSE(object.isPointer);
}

// Even an object built without arguments has one list entry, so texture() can be called before
// anything is added.
TEST(SceneObjectOps, DefaultObjectHasOneTextureEntry) {
    const SceneObject object;
    EXPECT_EQ(object.texture(), 0);
    EXPECT_EQ(object.textureCount, 1);
}

struct FilterCase {
    bool bilinear;
    MipmapMode mode;
    int mag, min;
};

// The magnifying filter depends on the bilinear flag alone, the minifying one on both inputs. A
// mode outside the enum, such as 3 or -1, gives 0 for minifying and leaves the magnifying value
// intact.
const FilterCase filterCases[] = {
    {true, MipmapMode::Off, 0x2601, 0x2601},       // GL_LINEAR
    {true, MipmapMode::Nearest, 0x2601, 0x2701},   // GL_LINEAR_MIPMAP_NEAREST
    {true, MipmapMode::Linear, 0x2601, 0x2703},    // GL_LINEAR_MIPMAP_LINEAR
    {false, MipmapMode::Off, 0x2600, 0x2600},      // GL_NEAREST
    {false, MipmapMode::Nearest, 0x2600, 0x2700},  // GL_NEAREST_MIPMAP_NEAREST
    {false, MipmapMode::Linear, 0x2600, 0x2702},   // GL_NEAREST_MIPMAP_LINEAR
    {true, static_cast<MipmapMode>(3), 0x2601, 0}, {false, static_cast<MipmapMode>(-1), 0x2600, 0},
};

TEST(TextureFilterPolicy, Table) {
    for (const FilterCase& c : filterCases) {
        SCOPED_TRACE(testing::Message() << "bilinear " << c.bilinear << " mode " << static_cast<int>(c.mode));
        const TextureFilters filters = textureFilters(c.bilinear, c.mode);
        EXPECT_EQ(filters.magFilter, c.mag);
        EXPECT_EQ(filters.minFilter, c.min);
    }
}

}  // namespace
