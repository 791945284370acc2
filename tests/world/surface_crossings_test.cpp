// No two objects of the room go into each other where the player can see it:
// wherever the surface of one object passes through the surface of another
// (a glass standing in a row of books, a leg through a shelf), the picture
// shows an object cut by another, and a car pushing the one would be seen to
// pass through the other. Two surfaces cross when an edge of one pierces the
// other: every crossing of two triangles begins and ends at such a point.
// Objects that merely touch (a book on a table, a box against a wall) do not.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/world/face_grid.h"
#include "tests/world/level_faces.h"
#include "tests/world/world_data.h"

namespace {

using namespace levelfaces;

// Surfaces nearer each other than this touch rather than cross: a little more
// than the level file's four decimals and the single-precision model numbers.
constexpr double touching = 0.02;

// Where edge p..q goes through the inside of face f, more than `touching` on
// both sides of its plane.
bool pierces(V3 p, V3 q, const Face& f, V3& at) {
    const double dp = dot(f.normal, p) - f.offset, dq = dot(f.normal, q) - f.offset;
    if (!((dp > touching && dq < -touching) || (dp < -touching && dq > touching))) return false;
    at = p + (q - p) * (dp / (dp - dq));
    for (int k = 0; k < 3; ++k) {
        const V3 a = f.corners[k], b = f.corners[(k + 1) % 3];
        // Strictly inside: an edge lying along the rim of a face it rests on
        // touches it. (Any real crossing has points off a face's inner
        // diagonals too.)
        if (!(dot(cross(b - a, at - a), f.normal) > 1e-9)) return false;
    }
    return true;
}

bool crossing(const Face& a, const Face& b, V3& at) {
    for (int k = 0; k < 3; ++k) {
        if (pierces(a.corners[k], a.corners[(k + 1) % 3], b, at)) return true;
        if (pierces(b.corners[k], b.corners[(k + 1) % 3], a, at)) return true;
    }
    return false;
}

// The faces of an axis-aligned box, wound outwards, as one object.
void addBox(std::vector<Face>& faces, int object, V3 lo, V3 hi) {
    const V3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                     {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 7, 6, 2}};
    for (const auto& q : quads) {
        Face f;
        if (makeFace(object, c[q[0]], c[q[1]], c[q[2]], f)) faces.push_back(f);
        if (makeFace(object, c[q[0]], c[q[2]], c[q[3]], f)) faces.push_back(f);
    }
}

int crossingsBetweenBoxes(V3 lo1, V3 hi1, V3 lo2, V3 hi2) {
    std::vector<Face> faces;
    addBox(faces, 0, lo1, hi1);
    addBox(faces, 1, lo2, hi2);
    int count = 0;
    V3 at;
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = 0; j < faces.size(); ++j)
            if (faces[i].object == 0 && faces[j].object == 1) count += crossing(faces[i], faces[j], at);
    return count;
}

TEST(WorldCrossings, BoxTableCases) {
    struct Case {
        const char* what;
        V3 lo, hi;  // the second box; the first is 0..10 on every axis
        bool crosses;
    };
    const Case cases[] = {
        {"standing on top", {2, 10, 2}, {5, 14, 5}, false},
        {"against a side", {10, 2, 2}, {13, 5, 5}, false},
        {"a hair's breadth into it (rounding)", {2, 9.99, 2}, {5, 14, 5}, false},
        {"sunk into the top", {2, 9, 2}, {5, 14, 5}, true},
        {"through a corner", {8, 7, 6}, {12, 12, 12}, true},
        {"a bar right through, no corner inside", {-2, 4, 4}, {12, 6, 6}, true},
        {"apart", {11, 0, 0}, {14, 3, 3}, false},
        {"wholly inside", {2, 2, 2}, {4, 4, 4}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(crossingsBetweenBoxes({0, 0, 0}, {10, 10, 10}, c.lo, c.hi) > 0, c.crosses) << c.what;
}

// The room's solid shell: the ground (a block under every floor, its top
// and its sides) and the walls (slabs). A thing set into them (a ramp's foot
// into the floor, a track's body into the pit, the sill into the wall) shows
// only what stands out of them; the part inside is in the solid, where no
// camera outside the solids looks.
bool isShell(const std::string& name) {
    for (const char* shell :
         {"obj_textures/room_floor.tga", "obj_textures/room_floor_sides.tga", "obj_textures/room_podium.tga",
          "obj_textures/room_podium_sides.tga", "obj_textures/room_pit.tga", "obj_textures/room_pit_sides.tga",
          "obj_textures/room_walls.tga"})
        if (name == shell) return true;
    return false;
}

// Crossings the room is built with on purpose, each for a reason of its own.
struct Allowed {
    const char* first;
    const char* second;
    const char* why;
};
const Allowed allowed[] = {
    {"obj_textures/room_skirting.tga", "obj_textures/bookcase_wall.tga",
     "the skirting runs on behind the furniture against the walls, which hides it"},
    {"obj_textures/room_skirting.tga", "obj_textures/bookcase_corner.tga", "as above"},
    {"obj_textures/room_skirting.tga", "obj_textures/bed.tga", "as above"},
    {"obj_textures/room_skirting.tga", "obj_textures/desk.tga", "as above"},
    {"obj_textures/room_skirting.tga", "obj_textures/sideboard.tga", "as above"},
    {"obj_textures/room_window_frame.tga", "obj_textures/room_window_pane.tga",
     "the pane is held in the frame: it runs into the middle of every bar, as glass into a groove"},
    {"obj_textures/cup_1br_CompleteMap.tga", "obj_textures/cup_1_broken_CompleteMap.tga",
     "the whole cup and its shards stand in one place and are never shown together"},
    {"obj_textures/standing_lamp.tga", "obj_textures/lamp_switch.tga",
     "the foot switch's cable runs into the lamp's foot, where it is plugged in"},
    {"obj_textures/telephone.tga", "obj_textures/telephone_cord.tga",
     "the cord runs into the telephone's foot, where it is plugged in"},
    {"obj_textures/ramp_shoebox.tga", "obj_textures/crate.tga",
     "the red wedge lies with its low end on the crate's top and its high end under the shoebox lid's rim, "
     "so its road meets both without a step"},
    {"obj_textures/ramp_shoebox.tga", "obj_textures/shoebox.tga", "as above"},
    {"obj_textures/rug.tga", "",
     "the rug is a picture lying 0.06 over the floor, a decal: what stands on the floor stands through it"},
};

bool isAllowed(const std::string& a, const std::string& b) {
    if (isShell(a) || isShell(b)) return true;
    for (const Allowed& x : allowed) {
        if ((a == x.first && b == x.second) || (a == x.second && b == x.first)) return true;
        if (*x.second == 0 && (a == x.first || b == x.first)) return true;
    }
    return false;
}

TEST(WorldCrossings, NoObjectGoesIntoAnother) {
    const std::string& root = worldDataFolder();
    ASSERT_FALSE(root.empty());
    const Level level = readLevel(root, false);
    ASSERT_GT(level.faces.size(), 1000u);
    struct Found {
        int count = 0;
        V3 at;
    };
    std::map<std::pair<int, int>, Found> found;
    FaceGrid grid(level.faces, 6.0);
    grid.forEachNearPair([&](int i, int j) {
        const Face& a = level.faces[i];
        const Face& b = level.faces[j];
        if (a.object == b.object) return;
        // A glow is light laid over the scene, not a solid.
        if (a.object >= level.file.transparentEnd || b.object >= level.file.transparentEnd) return;
        V3 at;
        if (!crossing(a, b, at)) return;
        Found& f = found[{std::min(a.object, b.object), std::max(a.object, b.object)}];
        if (f.count++ == 0) f.at = at;
    });
    for (const auto& [objects, f] : found) {
        const std::string& a = level.name(objects.first);
        const std::string& b = level.name(objects.second);
        if (isAllowed(a, b)) continue;
        ADD_FAILURE() << a << " (" << level.file.modelNames[objects.first] << ") and " << b << " ("
                      << level.file.modelNames[objects.second] << ") cross in " << f.count << " places, one at ("
                      << f.at.x << ", " << f.at.y << ", " << f.at.z << ")";
    }
}

}  // namespace

namespace {

using namespace levelfaces;

// What lies beyond the room's walls (the hall round it, the garden seen
// through the window) is seen from inside the room only, so every face of it
// must face the room: a face turned away is culled and shows what lies
// behind it instead (the window showed the hall's plain wall where its
// garden should be).
TEST(WorldSurfaces, WhatLiesBeyondTheWallsFacesTheRoom) {
    const std::string& root = worldDataFolder();
    ASSERT_FALSE(root.empty());
    const Level level = readLevel(root, true);
    // The room's inside, and the world behind the television, which lies
    // beyond the hall and is seen from within itself.
    const double left = -70.4, right = 240.3, front = 20.7, back = -262.2, bottom = -50, top = 210, tvWorld = -330;
    const V3 middle{(left + right) / 2, 80, (front + back) / 2};
    // On the room's bounds or beyond them (the hall meets the room at its corners).
    auto beyond = [&](const V3& p) {
        return p.z > tvWorld && (p.x < left + 1e-3 || p.x > right - 1e-3 || p.z < back + 1e-3 || p.z > front - 1e-3 ||
                                 p.y < bottom + 1e-3 || p.y > top - 1e-3);
    };
    std::vector<bool> outside(level.file.objects.size(), true);
    for (const Face& f : level.faces)
        for (const V3& c : f.corners) outside[f.object] = outside[f.object] && beyond(c);
    // The walls are slabs seen from both sides: the chase camera hangs
    // behind a car near a wall, beyond it.
    for (size_t i = 0; i < outside.size(); ++i)
        if (level.name(static_cast<int>(i)) == "obj_textures/room_walls.tga") outside[i] = false;
    int objects = 0;
    for (size_t i = 0; i < outside.size(); ++i) objects += outside[i];
    EXPECT_GE(objects, 4) << "the hall, the window's view, the ceiling and the underground";
    std::vector<int> turnedAway(level.file.objects.size(), 0);
    for (const Face& f : level.faces)
        if (outside[f.object] && dot(f.normal, middle - f.corners[0]) <= 0) ++turnedAway[f.object];
    for (size_t i = 0; i < turnedAway.size(); ++i)
        EXPECT_EQ(turnedAway[i], 0) << level.name(static_cast<int>(i)) << " has " << turnedAway[i]
                                    << " faces turned away from the room";
}

}  // namespace
