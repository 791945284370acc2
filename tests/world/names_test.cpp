// Every name the game looks objects up by is used by exactly the object meant
// to be found there: one object per name (three glasses), standing at its
// task, and every pointer name once, hidden, above its task. The alternative
// textures exist and match their owners' sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "assets/assets.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "tests/support/game_harness.h"
#include "tests/world/world_data.h"
#include "tests/world/world_files.h"

namespace {

struct Area {
    double x0, x1, z0, z1;
};

struct Expected {
    const char* name;  // texture name, relative to models/
    int count;
    Area where;        // where the object's middle (position plus its model's middle) lies
};

const Expected expectedObjects[] = {
    {"obj_textures/book_fence_1_CompleteMap.tga", 1, {-50, -20, -112, -100}},
    {"obj_textures/book_fence_2_CompleteMap.tga", 1, {18, 24, -160, -125}},
    {"obj_textures/book_open_1_CompleteMap.tga", 1, {6, 23, -75, -53}},
    {"obj_textures/book_standing_8_CompleteMap.tga", 1, {6, 23, -75, -53}},
    {"obj_textures/table_2_CompleteMap.tga", 1, {6, 23, -75, -53}},
    {"obj_textures/key_1_CompleteMap.tga", 1, {38.5, 43.5, -195, -190}},
    {"obj_textures/key_2_CompleteMap.tga", 1, {42.3, 47.3, -231, -226}},
    {"obj_textures/key_3_CompleteMap.tga", 1, {1, 6, -229, -224}},
    {"obj_textures/key_4_CompleteMap.tga", 1, {143.75, 148.75, -210, -205}},
    {"obj_textures/key_5_CompleteMap.tga", 1, {-100, 300, -300, 50}},
    {"obj_textures/notebook_1_CompleteMap.tga", 1, {60, 82, -217, -195}},
    {"obj_textures/radio_1a_pointer_CompleteMap.tga", 1, {-23, -7, -140, -129}},
    {"obj_textures/radio_1a_chooser_CompleteMap.tga", 1, {-23, -7, -131, -127}},
    {"obj_textures/lp_1_CompleteMap.tga", 1, {195, 215, -70, -50}},
    {"obj_textures/tel_nr_1a_CompleteMap.tga", 1, {-32.5, -27.5, -124.5, -119.5}},
    {"obj_textures/tel_nr_2a_CompleteMap.tga", 1, {60, 65, -109.5, -104.5}},
    {"obj_textures/tel_nr_3a_CompleteMap.tga", 1, {215, 220, -246, -241}},
    {"obj_textures/tel_nr_1b_CompleteMap.tga", 1, {-50, -25, -105, -75}},
    {"obj_textures/tel_nr_2b_CompleteMap.tga", 1, {-50, -25, -105, -75}},
    {"obj_textures/tel_nr_3b_CompleteMap.tga", 1, {-50, -25, -105, -75}},
    {"obj_textures/cup_1br_CompleteMap.tga", 1, {81, 88, -182.75, -175.75}},
    {"obj_textures/cup_1_broken_CompleteMap.tga", 1, {78, 91, -186, -172}},
    {"obj_textures/TV_1_off_CompleteMap.tga", 1, {123, 153, -250, -240}},
    {"obj_textures/TV_1h_schalter_CompleteMap.tga", 1, {128, 148, -222, -212}},
    {"obj_textures/book_mobileB_CompleteMap.tga", 1, {186, 210, -150, -108}},
    {"obj_textures/glas_CompleteMap.tga", 3, {8, 24, -120, -80}},
};

// Where each pointer floats: above the area of its task.
const std::pair<const char*, Area> expectedPointers[] = {
    {"lamp", {-40, -35, -54.5, -49.5}},        {"telephone", {-45, -25, -98, -78}},
    {"telnumber1", {-32.5, -27.5, -124.5, -119.5}}, {"telnumber2", {60, 65, -109.5, -104.5}},
    {"telnumber3", {215, 220, -246, -241}},    {"radio", {-19, -11, -128.5, -120.5}},
    {"book", {186, 210, -150, -108}},          {"notebook", {60, 82, -217, -195}},
    {"keyh", {38.5, 43.5, -195, -190}},        {"keye", {42.3, 47.3, -231, -226}},
    {"keyl", {1, 6, -229, -224}},              {"keyp", {143.75, 148.75, -210, -205}},
    {"glas", {11.5, 24, -103.5, -94.5}},       {"tv", {128, 148, -222, -212}},
    {"tvjump", {81, 91, -126.5, -116.5}},      {"cup", {81, 88, -182.75, -175.75}},
    {"lp", {195, 215, -70, -50}},
};

class WorldNames : public testing::Test {
protected:
    static void SetUpTestSuite() {
        harness = new GameHarness(60.0);
        testing::internal::CaptureStdout();
        harness->start(worldDataFolder());
        testing::internal::GetCapturedStdout();
    }
    static void TearDownTestSuite() {
        delete harness;
        harness = nullptr;
    }
    static inline GameHarness* harness = nullptr;
};

bool inside(const Area& a, double x, double z) { return x > a.x0 && x < a.x1 && z > a.z0 && z < a.z1; }

// The middle of an object in the room: its position plus its model's middle, turned.
void middleOf(const SceneObject& o, double& x, double& z) {
    const double mx = (o.mesh.boundsMin[0] + o.mesh.boundsMax[0]) / 2, mz = (o.mesh.boundsMin[2] + o.mesh.boundsMax[2]) / 2;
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
    EXPECT_EQ(pointers, pointerNameCount);
}

TEST_F(WorldNames, AlternativeTexturesExistInTheirOwnersSizes) {
    const std::string models = worldDataFolder() + "/models/";
    for (size_t k = 0; k < alternativeTextureNames.size(); ++k) {
        const std::string owner = k < 6 ? alternativeTextureOwners[k] : notebookTextureName;
        const TgaHeader alt = readTgaHeader(models + alternativeTextureNames[k]);
        const TgaHeader own = readTgaHeader(models + owner);
        ASSERT_TRUE(alt.opened) << alternativeTextureNames[k];
        ASSERT_TRUE(own.opened) << owner;
        EXPECT_EQ(alt.width, own.width) << alternativeTextureNames[k];
        EXPECT_EQ(alt.height, own.height) << alternativeTextureNames[k];
    }
}

}  // namespace
