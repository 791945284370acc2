// Contact query and its reset: the region mesh's wall flag, and the push box
// a probe touches becoming the current one.
#include <gtest/gtest.h>

#include "collision/collision.h"
#include "fixture_meshes.h"

namespace {

using fixture::rectangle;
using fixture::setWith;

CollisionSet setWithGlass() {
    CollisionSet set = setWith(0, rectangle(-10, -10, 10, 10, 20));  // a wall everywhere
    PushBox glass;
    glass.objectIndex = 12;
    glass.min = {0, 5, 0};
    glass.max = {4, 15, 4};
    set.pushBoxes = {glass};
    return set;
}

TEST(ContactAtTest, ReportsTheRegionMeshFlag) {
    CollisionSet set = setWithGlass();
    EXPECT_FALSE(contactAt(set, 3, 0, 4));
    groundHeight(set, -10, true, 3, 0, 4, 0.5, 0.5);
    EXPECT_TRUE(contactAt(set, 3, 0, 4));
    // Any point of the same region reports it, wherever the wall was met.
    EXPECT_TRUE(contactAt(set, -50, 0, 50));
    // Another region's mesh was not touched.
    EXPECT_FALSE(contactAt(set, 100, 0, -200));
}

TEST(ContactAtTest, TouchedBoxBecomesCurrentAndAMissKeepsIt) {
    CollisionSet set = setWithGlass();
    EXPECT_FALSE(contactAt(set, 2, 0, 2));  // y + 11 = 11 lies in 5..15
    EXPECT_EQ(set.currentPushBox, 0);
    EXPECT_EQ(set.pushBoxes[set.currentPushBox].objectIndex, 12);
    contactAt(set, 8, 0, 8);  // misses the box
    EXPECT_EQ(set.currentPushBox, 0);
}

TEST(ContactAtTest, MissWithoutEarlierHitLeavesNone) {
    CollisionSet set = setWithGlass();
    contactAt(set, 8, 0, 8);
    EXPECT_EQ(set.currentPushBox, -1);
}

TEST(ClearContactsTest, ClearsEveryFlagAndTheCurrentBox) {
    CollisionSet set = setWithGlass();
    for (CollisionMesh& mesh : set.meshes) {
        mesh.blocked = true;
    }
    contactAt(set, 2, 0, 2);
    ASSERT_EQ(set.currentPushBox, 0);
    clearContacts(set);
    for (const CollisionMesh& mesh : set.meshes) {
        EXPECT_FALSE(mesh.blocked);
    }
    EXPECT_EQ(set.currentPushBox, -1);
    EXPECT_TRUE(set.pushBoxes[0].active);
}

}  // namespace
