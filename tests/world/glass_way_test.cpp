// The glasses' way off the podium is clear. A glass is pushed by the car a
// little at a time along the car's heading, and the game only asks whether
// the glass still stands on something: a glass pushed into a row of books
// slides on through them. So the world keeps the way clear: from where each
// glass stands, pushed towards the podium's edge straight or at up to 45
// degrees either side, in the steps a gentle push makes, its push box
// meets no drawn object until it tips over the edge, and it does tip (a
// glass carried past the edge in one push is switched off without falling).
// The pushes are the game's own (pushCurrentBox on the generated collision).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/mesh.h"
#include "collision/collision.h"
#include "tests/world/level_faces.h"
#include "tests/world/world_data.h"

namespace {

using namespace levelfaces;

struct Box {
    V3 lo, hi;
};

// Separating-axis test of a triangle against an axis-aligned box.
bool triangleMeetsBox(const Face& f, const Box& b) {
    const V3 c{(b.lo.x + b.hi.x) / 2, (b.lo.y + b.hi.y) / 2, (b.lo.z + b.hi.z) / 2};
    const V3 h{(b.hi.x - b.lo.x) / 2, (b.hi.y - b.lo.y) / 2, (b.hi.z - b.lo.z) / 2};
    const V3 v[3] = {f.corners[0] - c, f.corners[1] - c, f.corners[2] - c};
    auto separates = [&](V3 axis) {
        const double r = h.x * std::abs(axis.x) + h.y * std::abs(axis.y) + h.z * std::abs(axis.z);
        double lo = 1e300, hi = -1e300;
        for (const V3& p : v) {
            lo = std::min(lo, dot(p, axis));
            hi = std::max(hi, dot(p, axis));
        }
        return lo >= r || hi <= -r;  // touching is not meeting
    };
    const V3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const V3& a : axes)
        if (separates(a)) return false;
    if (separates(f.normal)) return false;
    for (int k = 0; k < 3; ++k) {
        const V3 e = v[(k + 1) % 3] - v[k];
        for (const V3& a : axes) {
            const V3 axis = cross(e, a);
            if (dot(axis, axis) > 1e-18 && separates(axis)) return false;
        }
    }
    return true;
}

TEST(WorldGlassWay, TriangleBoxTableCases) {
    const Box box{{0, 0, 0}, {2, 2, 2}};
    struct Case {
        const char* what;
        V3 a, b, c;
        bool meets;
    };
    const Case cases[] = {
        {"through the middle", {-1, 1, -1}, {3, 1, -1}, {1, 1, 3}, true},
        {"a floor under it, touching", {-5, 0, -5}, {5, 0, 5}, {5, 0, -5}, false},
        {"beside it", {3, 0, 0}, {4, 0, 0}, {3, 2, 2}, false},
        {"a corner poking in", {1.5, 1.5, 1.5}, {5, 2, 2}, {2, 5, 2}, true},
        {"across a corner, no vertex inside", {2.5, -1, 1}, {-1, 2.5, 1}, {2.5, 2.5, 1}, true},
        {"past a corner, no vertex inside", {5.5, -1, 1}, {-1, 5.5, 1}, {5.5, 5.5, 1}, false},
    };
    for (const Case& c : cases) {
        Face f;
        ASSERT_TRUE(makeFace(0, c.a, c.b, c.c, f));
        EXPECT_EQ(triangleMeetsBox(f, box), c.meets) << c.what;
    }
}

TEST(WorldGlassWay, EveryGlassTipsOffTheEdgeWithoutMeetingAnything) {
    const std::string& root = worldDataFolder();
    ASSERT_FALSE(root.empty());
    const char* glassName = "obj_textures/glas_CompleteMap.tga";
    const Level level = readLevel(root, true);
    assets::LevelFile file = level.file;
    for (size_t i = 0; i < file.objects.size(); ++i)
        if (file.textureNames[i] == glassName) file.objects[i].mesh = loadMesh(root + "/models/" + file.modelNames[i]);
    CollisionSet set;
    loadCollisionSet(set, root);
    buildPushBoxes(set, glassName, file.objects);
    ASSERT_EQ(set.pushBoxes.size(), 3u);
    const std::vector<PushBox> start = set.pushBoxes;
    // A push at speed 300 moves the glass 1.5 along the car's heading; the
    // podium's edge is towards +x (heading 90).
    const double step = 300 * 0.005;
    for (size_t g = 0; g < start.size(); ++g)
        for (int heading = 45; heading <= 135; heading += 5) {
            set.pushBoxes = start;
            const double th = heading * M_PI / 180;
            int pushes = 0;
            bool fell = false, met = false;
            while (!met && set.pushBoxes[g].active && pushes < 60) {
                const PushBox& p = set.pushBoxes[g];
                const Box box{{p.min[0], p.min[1], p.min[2]}, {p.max[0], p.max[1], p.max[2]}};
                for (const Face& f : level.faces) {
                    if (!triangleMeetsBox(f, box)) continue;
                    ADD_FAILURE() << "glass " << g << " pushed at heading " << heading << ", after " << pushes
                                  << " pushes, meets " << level.name(f.object) << " near (" << f.corners[0].x << ", "
                                  << f.corners[0].y << ", " << f.corners[0].z << ")";
                    met = true;
                    break;
                }
                set.currentPushBox = static_cast<int>(g);
                pushCurrentBox(set, std::sin(th) * step, 0, -std::cos(th) * step);
                ++pushes;
                fell = set.fallTiltX != 0 || set.fallTiltZ != 0;
            }
            if (met) continue;
            EXPECT_FALSE(set.pushBoxes[g].active)
                << "glass " << g << " at heading " << heading << " never leaves the podium";
            EXPECT_TRUE(fell) << "glass " << g << " at heading " << heading << " is switched off without falling";
        }
}

}  // namespace
