// The names the game and the generator share (contract/) against the
// generated data: every name the game looks objects up by is used by exactly
// the object meant to be found there, one object per name (three glasses),
// standing at its task; every pointer name once, hidden, above its task; the
// alternative textures exist and match their owners' sizes; and every file the
// game opens by name is generated.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "assets/assets.h"
#include "contract/model_files.h"
#include "contract/object_names.h"
#include "contract/screen_files.h"
#include "contract/sound_files.h"
#include "gameplay/game_state.h"
#include "tests/support/game_harness.h"
#include "tests/world/world_data.h"
#include "tests/world/world_files.h"

namespace {

// A rectangle on the floor in world x and z. The lower bound comes first, so with negative z the
// larger magnitude leads: {38.5, 43.5, -195, -190} runs from z -195 up to -190. Swapped bounds
// would contain no point at all.
struct Area {
    double x0, x1, z0, z1;
};

struct Expected {
    const char* name;  // texture name, relative to models/
    int count;
    Area where;  // where the object's middle (position plus its model's middle) lies
};

const Expected expectedObjects[] = {
    {names::bookFences[0], 1, {-50, -20, -112, -100}},
    {names::bookFences[1], 1, {18, 24, -160, -125}},
    {names::openBook, 1, {6, 23, -75, -53}},
    {names::standingBook, 1, {6, 23, -75, -53}},
    {names::table, 1, {6, 23, -75, -53}},
    {names::letterKeys[0], 1, {38.5, 43.5, -195, -190}},
    {names::letterKeys[1], 1, {42.3, 47.3, -231, -226}},
    {names::letterKeys[2], 1, {1, 6, -229, -224}},
    {names::letterKeys[3], 1, {143.75, 148.75, -210, -205}},
    {names::spareKey, 1, {-100, 300, -300, 50}},
    {names::notebook, 1, {60, 82, -217, -195}},
    {names::radioNeedle, 1, {-23, -7, -140, -129}},
    {names::radioDial, 1, {-23, -7, -131, -127}},
    {names::record, 1, {195, 215, -70, -50}},
    {names::phoneNotes[0], 1, {-32.5, -27.5, -124.5, -119.5}},
    {names::phoneNotes[1], 1, {60, 65, -109.5, -104.5}},
    {names::phoneNotes[2], 1, {215, 220, -246, -241}},
    {names::deliveredNumbers[0], 1, {-50, -25, -105, -75}},
    {names::deliveredNumbers[1], 1, {-50, -25, -105, -75}},
    {names::deliveredNumbers[2], 1, {-50, -25, -105, -75}},
    {names::wholeCup, 1, {81, 88, -182.75, -175.75}},
    {names::brokenCup, 1, {78, 91, -186, -172}},
    {names::television, 1, {123, 153, -250, -240}},
    {names::televisionSwitch, 1, {128, 148, -222, -212}},
    {names::fallingBook, 1, {186, 210, -150, -108}},
    {names::glass, 3, {8, 24, -120, -80}},
};

// Where each pointer floats: above the area of its task.
const std::pair<const char*, Area> expectedPointers[] = {
    {names::lampPointer, {-40, -35, -54.5, -49.5}},
    {names::telephonePointer, {-45, -25, -98, -78}},
    {names::phoneNotePointers[0], {-32.5, -27.5, -124.5, -119.5}},
    {names::phoneNotePointers[1], {60, 65, -109.5, -104.5}},
    {names::phoneNotePointers[2], {215, 220, -246, -241}},
    {names::radioPointer, {-19, -11, -128.5, -120.5}},
    {names::bookPointer, {186, 210, -150, -108}},
    {names::notebookPointer, {60, 82, -217, -195}},
    {names::letterKeyPointers[0], {38.5, 43.5, -195, -190}},
    {names::letterKeyPointers[1], {42.3, 47.3, -231, -226}},
    {names::letterKeyPointers[2], {1, 6, -229, -224}},
    {names::letterKeyPointers[3], {143.75, 148.75, -210, -205}},
    {names::glassPointer, {11.5, 24, -103.5, -94.5}},
    {names::televisionPointer, {128, 148, -222, -212}},
    {names::televisionJumpPointer, {81, 91, -126.5, -116.5}},
    {names::cupPointer, {81, 88, -182.75, -175.75}},
    {names::recordPointer, {195, 215, -70, -50}},
};

// Every file the game opens by a fixed name, relative to the data folder.
std::vector<std::string> filesTheGameOpens() {
    std::vector<std::string> files = {
        names::levelFile,          names::beetleBody,      names::beetleWheel,   names::beetleGlass,
        names::beetleShadowCaster, names::beetleWhiteBody, names::beetleRedBody, names::beetleGlassTexture,
        names::clawMesh,           names::loadingPicture,  names::introFilm,
    };
    auto add = [&files](const auto& list) { files.insert(files.end(), list.begin(), list.end()); };
    add(names::beetleWheelTextures);
    add(names::pawMeshes);
    add(names::pawTextures);
    add(names::collisionFiles);
    add(names::hudSet);
    add(names::soundFiles);
    return files;
}

// One started game serves the whole suite. The tests only read its objects, so their order does
// not matter; a test that moved or hid an object would disturb the ones after it.
class WorldNames : public testing::Test {
protected:
    static void SetUpTestSuite() {
        harness = new GameHarness(60.0);
        // Start-up messages are captured and dropped to keep them out of the test log. The capture
        // has to be ended again below before another one can begin.
        testing::internal::CaptureStdout();
        harness->start(worldDataFolder());
        testing::internal::GetCapturedStdout();
    }
    static void TearDownTestSuite() {
        delete harness;
        harness = nullptr;
    }
    // A pointer, so that the harness is built in SetUpTestSuite and not during static
    // initialisation.
    static inline GameHarness* harness = nullptr;
};

// All four comparisons are strict: a point exactly on an edge counts as outside.
bool inside(const Area& a, double x, double z) { return x > a.x0 && x < a.x1 && z > a.z0 && z < a.z1; }

// The middle of an object in the room: its position plus its model's middle, turned.
void middleOf(const SceneObject& o, double& x, double& z) {
    const double mx = (o.mesh.boundsMin[0] + o.mesh.boundsMax[0]) / 2,
                 mz = (o.mesh.boundsMin[2] + o.mesh.boundsMax[2]) / 2;
    const double a = o.rotationY * 3.141592653589793 / 180;
    x = o.position[0] + (mx * std::cos(a) + mz * std::sin(a)) * o.scale;
    z = o.position[2] + (-mx * std::sin(a) + mz * std::cos(a)) * o.scale;
}

TEST_F(WorldNames, EachLookedUpNameBelongsToExactlyTheIntendedObjects) {
    ASSERT_FALSE(worldDataFolder().empty());
    for (const Expected& e : expectedObjects) {
        int count = 0;
        for (const SceneObject& o : gameObjects()) {
            if (o.name != e.name) continue;
            ++count;
            double x, z;
            middleOf(o, x, z);
            EXPECT_TRUE(inside(e.where, x, z)) << e.name << " stands at (" << x << ", " << z << ")";
            EXPECT_FALSE(o.isPointer) << e.name;
        }
        // Checked after the loop, because a name that matches nothing never reaches the
        // expectations inside it.
        EXPECT_EQ(count, e.count) << e.name;
    }
}

TEST_F(WorldNames, EveryPointerNameOnceHiddenAboveItsTask) {
    ASSERT_FALSE(worldDataFolder().empty());
    for (const auto& [name, area] : expectedPointers) {
        int count = 0;
        for (const SceneObject& o : gameObjects()) {
            if (!o.isPointer || o.pointerName != name) continue;
            ++count;
            EXPECT_FALSE(o.visible) << name;
            EXPECT_FALSE(o.horizontalPointer) << name << " should spin about y";
            EXPECT_TRUE(inside(area, o.position[0], o.position[2]))
                << name << " floats at (" << o.position[0] << ", " << o.position[2] << ")";
        }
        EXPECT_EQ(count, 1) << name;
    }
    int pointers = 0;
    for (const SceneObject& o : gameObjects()) pointers += o.isPointer ? 1 : 0;
    EXPECT_EQ(pointers, static_cast<int>(names::pointers.size()));
}

TEST_F(WorldNames, AlternativeTexturesExistInTheirOwnersSizes) {
    const std::string models = worldDataFolder() + "/models/";
    for (size_t k = 0; k < names::alternativeTextures.size(); ++k) {
        const std::string owner = k < names::alternativeOwners.size() ? names::alternativeOwners[k] : names::notebook;
        const TgaHeader alt = readTgaHeader(models + names::alternativeTextures[k]);
        const TgaHeader own = readTgaHeader(models + owner);
        ASSERT_TRUE(alt.opened) << names::alternativeTextures[k];
        ASSERT_TRUE(own.opened) << owner;
        EXPECT_EQ(alt.width, own.width) << names::alternativeTextures[k];
        EXPECT_EQ(alt.height, own.height) << names::alternativeTextures[k];
    }
}

// The game goes on without a missing file (an empty mesh, a blank texture, a
// silent source), so only the generated tree shows that every name is there.
TEST(GeneratedFiles, EveryFileTheGameOpensByNameIsGenerated) {
    const std::filesystem::path data = fullDataFolder();
    ASSERT_TRUE(std::filesystem::is_directory(data)) << data;
    for (const std::string& file : filesTheGameOpens()) {
        std::error_code error;
        EXPECT_TRUE(std::filesystem::is_regular_file(data / file, error)) << file;
        EXPECT_GT(std::filesystem::file_size(data / file, error), 0u) << file;
    }
}

}  // namespace
