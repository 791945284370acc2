// Push boxes: finding the touched box, moving it, and the slide-or-topple
// decision with its tilt pattern.
#include <gtest/gtest.h>

#include "collision/collision.h"
#include "fixture_meshes.h"

namespace {

using fixture::rectangle;
using fixture::setWith;
using fixture::Triangle;

PushBox box(float x0, float y0, float z0, float x1, float y1, float z1, bool active = true) {
    PushBox b;
    b.active = active;
    b.objectIndex = 0;
    b.min = {x0, y0, z0};
    b.max = {x1, y1, z1};
    return b;
}

// --- findPushBox --------------------------------------------------------------

struct FindCase {
    const char* what;
    double x, y, z;
    int expected;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.what; }

class FindPushBox : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindPushBox, LastActiveStrictMatch) {
    const FindCase& c = GetParam();
    CollisionSet set;
    set.pushBoxes = {box(0, 0, 0, 10, 5, 10), box(5, 0, 5, 15, 5, 15), box(-10, 0, -10, -5, 5, -5, false)};
    EXPECT_EQ(findPushBox(set, c.x, c.y, c.z), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FindPushBox,
                         ::testing::Values(FindCase{"only the first box", 2, -10, 2, 0},
                                           FindCase{"only the second box", 12, -10, 12, 1},
                                           FindCase{"both: the later box wins", 7, -10, 7, 1},
                                           FindCase{"inactive box is never found", -7, -10, -7, -1},
                                           FindCase{"on a face in x", 0, -10, 2, -1},
                                           FindCase{"on a face in z", 2, -10, 10, -1},
                                           FindCase{"y + 11 exactly at the bottom", 2, -11, 2, -1},
                                           FindCase{"y + 11 just above the bottom", 2, -10.5, 2, 0},
                                           FindCase{"y + 11 exactly at the top", 2, -6, 2, -1},
                                           FindCase{"y + 11 just below the top", 2, -6.25, 2, 0},
                                           FindCase{"probe y inside the box but y + 11 above it", 2, 2, 2, -1},
                                           FindCase{"outside everything", 50, -10, 50, -1}));

TEST(PushBoxTest, OverlapWithLaterInactiveBoxFindsTheEarlierOne) {
    CollisionSet set;
    set.pushBoxes = {box(0, 0, 0, 10, 5, 10), box(0, 0, 0, 10, 5, 10, false)};
    EXPECT_EQ(findPushBox(set, 5, -10, 5), 0);
}

// --- movePushBox --------------------------------------------------------------

TEST(PushBoxTest, MoveShiftsBothCorners) {
    CollisionSet set;
    set.pushBoxes = {box(0, 0, 0, 10, 5, 10), box(1, 1, 1, 2, 2, 2)};
    movePushBox(set, 0, 1.5f, -2, 0.25f);
    EXPECT_EQ(set.pushBoxes[0].min, (std::array<float, 3>{1.5f, -2, 0.25f}));
    EXPECT_EQ(set.pushBoxes[0].max, (std::array<float, 3>{11.5f, 3, 10.25f}));
    EXPECT_EQ(set.pushBoxes[1].min, (std::array<float, 3>{1, 1, 1}));
}

TEST(PushBoxTest, MoveWithABadIndexChangesNothing) {
    CollisionSet set;
    set.pushBoxes = {box(0, 0, 0, 10, 5, 10)};
    movePushBox(set, 1, 1, 1, 1);
    movePushBox(set, -1, 1, 1, 1);
    EXPECT_EQ(set.pushBoxes[0].min, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(set.pushBoxes[0].max, (std::array<float, 3>{10, 5, 10}));
}

// --- pushCurrentBox -------------------------------------------------------------

// Table tops at height 10, each ending along x = 0 or z = 0 near the origin
// (region 0). Every one is a single large triangle, so the probes near the
// origin are never on a triangle edge.
const std::vector<Triangle> tableRightOfX0 = {{0, 10, -50, 0, 10, 50, 100, 10, 0}};
const std::vector<Triangle> tableLeftOfX0 = {{0, 10, 50, 0, 10, -50, -100, 10, 0}};
const std::vector<Triangle> tableBeyondZ0 = {{-50, 10, 0, 0, 10, 100, 50, 10, 0}};
const std::vector<Triangle> tableBeforeZ0 = {{50, 10, 0, 0, 10, -100, -50, 10, 0}};
const std::vector<Triangle> tableCorner = rectangle(0, 0, 40, 40, 10);

// A glass 2 wide in x and 0.5 deep in z, bottom on the table at 10, whose
// centre ends at (cx, cz) after a push of +0.25 in x.
PushBox glassBeforePush(float cx, float cz) {
    return box(cx - 1 - 0.25f, 10, cz - 0.25f, cx + 1 - 0.25f, 15, cz + 0.25f);
}

struct ToppleCase {
    const char* what;
    std::vector<Triangle> table;
    float cx, cz;
    int tiltZ, tiltX;
};

void PrintTo(const ToppleCase& c, std::ostream* os) { *os << c.what; }

class ToppleTilts : public ::testing::TestWithParam<ToppleCase> {};

TEST_P(ToppleTilts, CornerPattern) {
    const ToppleCase& c = GetParam();
    CollisionSet set = setWith(0, c.table);
    set.pushBoxes = {glassBeforePush(c.cx, c.cz)};
    set.currentPushBox = 0;
    pushCurrentBox(set, 0.25, 0, 0);
    EXPECT_FALSE(set.pushBoxes[0].active) << c.what;
    EXPECT_EQ(set.fallTiltZ, c.tiltZ) << c.what;
    EXPECT_EQ(set.fallTiltX, c.tiltX) << c.what;
}

// Corners probed: s1 (cx - half, cz + half), s2 (cx + half, cz + half),
// s4 (cx + half, cz - half), half = 1 from the x extent (the z extent, 0.25,
// is not used: with it s1 and s2 would fall off the table beyond z = 0).
INSTANTIATE_TEST_SUITE_P(Cases, ToppleTilts,
                         ::testing::Values(ToppleCase{"s1 off, s2 and s4 on", tableRightOfX0, -0.5f, 0, 90, 0},
                                           ToppleCase{"s1 on, s2 and s4 off", tableLeftOfX0, 0.5f, 0, -90, 0},
                                           ToppleCase{"s1 and s2 on, s4 off", tableBeyondZ0, 0, -0.5f, 0, -90},
                                           ToppleCase{"s1 and s2 off, s4 on", tableBeforeZ0, 0, 0.5f, 0, 90},
                                           ToppleCase{"only s2 on", tableCorner, -0.5f, -0.5f, 90, -90},
                                           ToppleCase{"all corners off: no fall, still switched off", {}, 0, 0, 0, 0}));

TEST(PushCurrentBoxTest, SupportedCentreSlidesAndStaysActive) {
    CollisionSet set = setWith(0, tableRightOfX0);
    set.pushBoxes = {box(4, 10, -1, 6, 15, 1)};
    set.currentPushBox = 0;
    set.fallTiltZ = 90;
    set.fallTiltX = -90;

    pushCurrentBox(set, -0.1, 0, 0.25);
    EXPECT_TRUE(set.pushBoxes[0].active);
    EXPECT_EQ(set.fallTiltZ, 0);
    EXPECT_EQ(set.fallTiltX, 0);
    EXPECT_EQ(set.pushBoxes[0].min[0], 4 + -0.1f);  // the displacement is rounded to float
    EXPECT_EQ(set.pushBoxes[0].max[0], 6 + -0.1f);
    EXPECT_EQ(set.pushBoxes[0].min[2], -0.75f);
    EXPECT_EQ(findPushBox(set, 5, 0, 0), 0);

    // Pushed on across the edge: the centre is off, so it topples.
    pushCurrentBox(set, -5.4, 0, 0);
    EXPECT_FALSE(set.pushBoxes[0].active);
    EXPECT_EQ(set.fallTiltZ, 90);
    EXPECT_EQ(findPushBox(set, -0.5, 0, 0.25), -1);
}

struct HeightCase {
    float dy;
    bool staysActive;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << "bottom raised by " << c.dy; }

class PushBoxBottom : public ::testing::TestWithParam<HeightCase> {};

// Supported while the ground under the centre is no more than 0.5 below the
// box's bottom (a table at 10, the box starting on it).
TEST_P(PushBoxBottom, HalfAUnitAboveTheGroundStillStands) {
    const HeightCase& c = GetParam();
    CollisionSet set = setWith(0, tableRightOfX0);
    set.pushBoxes = {box(4, 10, -1, 6, 15, 1)};
    set.currentPushBox = 0;
    pushCurrentBox(set, 0, c.dy, 0);
    EXPECT_EQ(set.pushBoxes[0].active, c.staysActive) << "dy " << c.dy;
}

INSTANTIATE_TEST_SUITE_P(Cases, PushBoxBottom,
                         ::testing::Values(HeightCase{0.25f, true}, HeightCase{0.5f, true}, HeightCase{0.75f, false},
                                           HeightCase{-0.25f, true},  // ground within the step-up above the bottom
                                           HeightCase{-0.75f,
                                                      false}));  // ground above the step-up: nothing found below

TEST(PushCurrentBoxTest, NoCurrentBoxOnlyResetsTheTilts) {
    CollisionSet set = setWith(0, tableRightOfX0);
    set.pushBoxes = {box(4, 10, -1, 6, 15, 1)};
    for (int current : {-1, 1, 7}) {
        set.currentPushBox = current;
        set.fallTiltZ = 90;
        set.fallTiltX = 90;
        pushCurrentBox(set, 100, 0, 0);
        EXPECT_EQ(set.fallTiltZ, 0);
        EXPECT_EQ(set.fallTiltX, 0);
        EXPECT_EQ(set.pushBoxes[0].min[0], 4);
        EXPECT_TRUE(set.pushBoxes[0].active);
    }
}

}  // namespace
