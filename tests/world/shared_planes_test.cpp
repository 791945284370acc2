// The large surfaces that close the room's view (its walls and ceiling, the
// underground below the floors, the hall beyond the walls) share no patch of
// a plane with another opaque object, facing the same way. Where one did, the
// depth test picked the pixel by rounding, so the picture there flickered
// between the two, and every frame drew a layer of pixels nobody could see.
// A surface meant to sit on another is lifted off it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/world/level_faces.h"
#include "tests/world/world_data.h"

namespace {

using levelfaces::Face;
using levelfaces::Level;
using levelfaces::V3;

struct P2 {
    double u, v;
};
using Polygon = std::vector<P2>;

double cross2(P2 o, P2 a, P2 b) { return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u); }

double area(const Polygon& p) {
    double sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const P2 a = p[i], b = p[(i + 1) % p.size()];
        sum += a.u * b.v - b.u * a.v;
    }
    return std::abs(sum) / 2;
}

// The part of `subject` inside the convex, counter-clockwise `clip`.
Polygon clipTo(Polygon subject, const Polygon& clip) {
    for (size_t e = 0; e < clip.size() && !subject.empty(); ++e) {
        const P2 a = clip[e], b = clip[(e + 1) % clip.size()];
        Polygon out;
        for (size_t i = 0; i < subject.size(); ++i) {
            const P2 p = subject[i], q = subject[(i + 1) % subject.size()];
            const double sp = cross2(a, b, p), sq = cross2(a, b, q);
            if (sp >= 0) out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double t = sp / (sp - sq);
                out.push_back({p.u + t * (q.u - p.u), p.v + t * (q.v - p.v)});
            }
        }
        subject = std::move(out);
    }
    return subject;
}

// The plane's key: its normal and distance from the origin, rounded. Faces in
// one plane can round to neighbouring distances, so neighbours are compared too.
using PlaneKey = std::tuple<long, long, long, long>;
PlaneKey keyOf(const Face& f, long offsetStep = 0) {
    return {std::lround(f.normal.x * 1000), std::lround(f.normal.y * 1000), std::lround(f.normal.z * 1000),
            std::lround(f.offset * 100) + offsetStep};
}

// The face seen along its normal, counter-clockwise.
Polygon flatten(const Face& f) {
    const V3 n = f.normal;
    const V3 helper = std::abs(n.x) < 0.9 ? V3{1, 0, 0} : V3{0, 1, 0};
    const V3 u = cross(helper, n), v = cross(n, u);
    Polygon p;
    for (const V3& c : f.corners) p.push_back({dot(c, u), dot(c, v)});
    if (cross2(p[0], p[1], p[2]) < 0) std::swap(p[1], p[2]);
    return p;
}

bool shareACorner(const Face& a, const Face& b) {
    for (const V3& p : a.corners)
        for (const V3& q : b.corners)
            if (std::abs(p.x - q.x) < 1e-6 && std::abs(p.y - q.y) < 1e-6 && std::abs(p.z - q.z) < 1e-6) return true;
    return false;
}

PlaneKey opposite(const Face& f, long offsetStep) {
    Face back = f;
    back.normal = {-f.normal.x, -f.normal.y, -f.normal.z};
    back.offset = -f.offset;
    return keyOf(back, offsetStep);
}

// Pairs of objects whose faces share more than `minArea` of one plane.
// Faces of one object that share a corner are neighbours of one mesh (a
// curved surface folded over itself by rounding), not two surfaces. With
// `visibleOnly`, a shared patch that lies face to face against a third
// surface (a box's bottom on a floor, a cupboard's back against a wall) is
// left out: no camera outside the solids sees it.
std::map<std::pair<std::string, std::string>, double> sharedPlanes(const Level& level, double minArea,
                                                                   bool visibleOnly = false) {
    std::map<PlaneKey, std::vector<int>> byPlane;
    for (int i = 0; i < static_cast<int>(level.faces.size()); ++i) byPlane[keyOf(level.faces[i])].push_back(i);
    auto covered = [&](const Face& f, const Polygon& patch) {
        P2 c{0, 0};
        for (const P2& p : patch) c = {c.u + p.u / patch.size(), c.v + p.v / patch.size()};
        for (long step = -1; step <= 1; ++step) {
            const auto bucket = byPlane.find(opposite(f, step));
            if (bucket == byPlane.end()) continue;
            for (int k : bucket->second) {
                const Face& g = level.faces[k];
                if (std::abs(g.offset + f.offset) > 0.005) continue;
                // g seen from f's side: flatten it in f's frame.
                Face h = g;
                h.normal = f.normal;
                const Polygon pg = flatten(h);
                bool inside = true;
                for (size_t e = 0; e < pg.size(); ++e)
                    if (cross2(pg[e], pg[(e + 1) % pg.size()], c) < 0) inside = false;
                if (inside) return true;
            }
        }
        return false;
    };
    std::map<std::pair<std::string, std::string>, double> shared;
    for (int i = 0; i < static_cast<int>(level.faces.size()); ++i) {
        const Face& a = level.faces[i];
        const Polygon pa = flatten(a);
        for (long step = -1; step <= 1; ++step) {
            const auto bucket = byPlane.find(keyOf(a, step));
            if (bucket == byPlane.end()) continue;
            for (int j : bucket->second) {
                const Face& b = level.faces[j];
                if (b.object < a.object || (b.object == a.object && j <= i) || std::abs(b.offset - a.offset) > 0.005)
                    continue;
                if (b.object == a.object && shareACorner(a, b)) continue;
                const Polygon patch = clipTo(flatten(b), pa);
                const double overlap = area(patch);
                if (overlap <= minArea) continue;
                if (visibleOnly && covered(a, patch)) continue;
                const std::string& nameA = level.file.textureNames[a.object];
                const std::string& nameB = level.file.textureNames[b.object];
                shared[{nameA, nameB}] += overlap;
                if (std::getenv("SHARED_PLANES_TRACE"))
                    std::cout << nameA << " " << nameB << " " << overlap << " facing (" << a.normal.x << ", "
                              << a.normal.y << ", " << a.normal.z << ") near (" << a.corners[0].x << ", "
                              << a.corners[0].y << ", " << a.corners[0].z << ")" << std::endl;
            }
        }
    }
    return shared;
}

TEST(WorldSurfaces, EverySurfaceHasItsPlaneToItself) {
    const std::string& root = worldDataFolder();
    ASSERT_FALSE(root.empty());
    const Level level = levelfaces::readLevel(root, true);
    for (const auto& [names, overlap] : sharedPlanes(level, 0.01, true))
        // The whole cup and its shards stand in one place and are never shown together.
        if (names != std::pair<std::string, std::string>{"obj_textures/cup_1br_CompleteMap.tga",
                                                         "obj_textures/cup_1_broken_CompleteMap.tga"})
            ADD_FAILURE() << names.first << " and " << names.second << " share " << overlap
                          << " square units of one plane, facing the same way";
}

TEST(WorldSurfaces, ClipTableCases) {
    const Polygon square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    struct Case {
        const char* what;
        Polygon subject;
        double expected;
    };
    const Case cases[] = {
        {"inside", {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}}, 0.5},
        {"half over an edge", {{1, 0}, {3, 0}, {3, 2}, {1, 2}}, 2.0},
        {"outside", {{3, 3}, {4, 3}, {4, 4}}, 0.0},
        {"touching a corner only", {{2, 2}, {3, 2}, {3, 3}}, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(area(clipTo(c.subject, square)), c.expected, 1e-9) << c.what;
}

bool closesTheView(const std::string& texture) {
    for (const char* name : {"obj_textures/room_walls.tga", "obj_textures/room_ceiling.tga",
                             "obj_textures/room_underground.tga", "obj_textures/room_hall.tga"})
        if (texture == name) return true;
    return false;
}

TEST(WorldSurfaces, TheRoomsClosingSurfacesShareNoPlaneWithAnotherObject) {
    const std::string& root = worldDataFolder();
    ASSERT_FALSE(root.empty());
    const Level level = levelfaces::readLevel(root, true);
    ASSERT_GT(level.faces.size(), 1000u);
    int closing = 0;
    for (int i = 0; i < level.file.opaqueEnd; ++i) closing += closesTheView(level.file.textureNames[i]);
    ASSERT_EQ(closing, 4);
    // A hundredth of a square unit: a sliver where two pieces merely touch.
    for (const auto& [names, overlap] : sharedPlanes(level, 0.01))
        if (closesTheView(names.first) || closesTheView(names.second))
            ADD_FAILURE() << names.first << " and " << names.second << " share " << overlap
                          << " square units of one plane, facing the same way";
}

}  // namespace
