// Building push boxes from the scene object list: matching by texture name,
// mesh bounds plus position, scale and rotation left out.
#include <gtest/gtest.h>

#include <vector>

#include "assets/scene_object.h"
#include "collision/collision.h"
#include "contract/object_names.h"

namespace {

// Shared by the tests below as both the name searched for and the name given to objects that
// should match.
const std::string glassName = names::glass;

// The mesh bounds are exact in float, so with whole-number positions the expected corners can be
// compared with ==. Scale and rotation keep their defaults unless a test sets them.
SceneObject object(const std::string& name, std::array<double, 3> position) {
    SceneObject o;
    o.name = name;
    o.position = position;
    o.mesh.boundsMin[0] = -1;
    o.mesh.boundsMin[1] = 0.5f;
    o.mesh.boundsMin[2] = -2;
    o.mesh.boundsMax[0] = 1;
    o.mesh.boundsMax[1] = 6;
    o.mesh.boundsMax[2] = 2;
    return o;
}

TEST(BuildPushBoxesTest, OneBoxPerExactlyMatchingObject) {
    std::vector<SceneObject> objects = {
        object(glassName, {10, 20, 30}),
        object("obj_textures/cup_1br_CompleteMap.tga", {0, 0, 0}),
        object(glassName, {-5.1, 0.1, 7.3}),
        object(glassName + " ", {0, 0, 0}),
        object("obj_textures/Glas_CompleteMap.tga", {0, 0, 0}),
    };
    CollisionSet set;
    // Only entries 0 and 2 match. The glass name with a trailing space must be rejected, so names
    // are compared whole, with no trimming or prefix match.
    buildPushBoxes(set, glassName, objects);
    ASSERT_EQ(set.pushBoxes.size(), 2u);

    EXPECT_TRUE(set.pushBoxes[0].active);
    EXPECT_EQ(set.pushBoxes[0].objectIndex, 0);
    // Bounds plus position, per axis: -1 + 10 = 9, 0.5 + 20 = 20.5, -2 + 30 = 28.
    EXPECT_EQ(set.pushBoxes[0].min, (std::array<float, 3>{9, 20.5f, 28}));
    EXPECT_EQ(set.pushBoxes[0].max, (std::array<float, 3>{11, 26, 32}));

    // Each sum is taken in double and then rounded to float.
    EXPECT_EQ(set.pushBoxes[1].objectIndex, 2);
    // -5.1 has no exact binary form, so rounding it to float before adding could change the last
    // bit; the exact comparison would catch that.
    EXPECT_EQ(set.pushBoxes[1].min[0], float(-1.0 + -5.1));
    EXPECT_EQ(set.pushBoxes[1].min[1], float(double(0.5f) + 0.1));
    EXPECT_EQ(set.pushBoxes[1].max[2], float(2.0 + 7.3));
    // Building only adds boxes; none becomes the current one.
    EXPECT_EQ(set.currentPushBox, -1);
}

TEST(BuildPushBoxesTest, ScaleAndRotationAreNotApplied) {
    SceneObject turned = object(glassName, {0, 0, 0});
    turned.scale = 3;
    turned.rotationY = 90;
    turned.rotationZ = 45;
    CollisionSet set;
    buildPushBoxes(set, glassName, {turned});
    ASSERT_EQ(set.pushBoxes.size(), 1u);
    // Plain mesh bounds come back: a scale of 3 would have given -3 for min x.
    EXPECT_EQ(set.pushBoxes[0].min, (std::array<float, 3>{-1, 0.5f, -2}));
    EXPECT_EQ(set.pushBoxes[0].max, (std::array<float, 3>{1, 6, 2}));
}

TEST(BuildPushBoxesTest, AppendsAfterExistingBoxes) {
    CollisionSet set;
    set.pushBoxes.push_back(PushBox{});
    buildPushBoxes(set, glassName, {object(glassName, {0, 0, 0}), object(glassName, {1, 0, 0})});
    ASSERT_EQ(set.pushBoxes.size(), 3u);
    // objectIndex counts within the list passed in, not within pushBoxes, so box 1 refers to
    // object 0.
    EXPECT_EQ(set.pushBoxes[1].objectIndex, 0);
    EXPECT_EQ(set.pushBoxes[2].objectIndex, 1);
}

TEST(BuildPushBoxesTest, GlobalFormFillsTheProcessWideSet) {
    // The process-wide set outlives a test, so it is emptied before use and again at the end;
    // boxes left behind would shift the indexes seen by other tests.
    resetCollisionSet();
    buildPushBoxes(glassName, {object("x", {0, 0, 0}), object(glassName, {0, 0, 0})});
    ASSERT_EQ(collisionSet().pushBoxes.size(), 1u);
    EXPECT_EQ(collisionSet().pushBoxes[0].objectIndex, 1);
    // The box built there is found by the car's probe (y + 11 inside 0.5..6).
    EXPECT_EQ(findPushBox(0, -8, 0), 0);
    resetCollisionSet();
}

}  // namespace
