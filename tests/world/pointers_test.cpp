// The pointer arrows a menu click shows for five seconds: each of the
// seventeen once, large enough to be seen across the room, and, as each
// spins about its vertical axis, clear of every opaque object drawn in the
// room (an arrow inside a table top or a shelf is half hidden, one under a
// table top is seen from nowhere but under the table).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/level_file.h"
#include "assets/mesh.h"
#include "gameplay/hud.h"
#include "tests/world/level_faces.h"
#include "tests/world/world_data.h"

namespace {

using levelfaces::V3;

// The space an arrow sweeps as it spins: a vertical cylinder.
struct Sweep {
    double x, z, radius, bottom, top;
};

// The part of a triangle between two heights (a convex polygon, maybe empty).
std::vector<V3> betweenHeights(std::vector<V3> polygon, double low, double high) {
    for (int side = 0; side < 2; ++side) {
        std::vector<V3> out;
        auto inside = [&](const V3& p) { return side == 0 ? p.y >= low : p.y <= high; };
        const double level = side == 0 ? low : high;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const V3 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
            if (inside(p)) out.push_back(p);
            if (inside(p) != inside(q)) {
                const double t = (level - p.y) / (q.y - p.y);
                out.push_back({p.x + t * (q.x - p.x), level, p.z + t * (q.z - p.z)});
            }
        }
        polygon = std::move(out);
    }
    return polygon;
}

// Whether a triangle reaches into the sweep: its part between the sweep's
// heights, seen from above, comes nearer the axis than the radius.
bool reaches(const Sweep& s, const std::array<V3, 3>& triangle) {
    const std::vector<V3> part = betweenHeights({triangle[0], triangle[1], triangle[2]}, s.bottom, s.top);
    if (part.empty()) return false;
    bool inside = part.size() >= 3;
    double sign = 0;
    for (size_t i = 0; i < part.size(); ++i) {
        const V3 a = part[i], b = part[(i + 1) % part.size()];
        const double ex = b.x - a.x, ez = b.z - a.z;
        const double cross = ex * (s.z - a.z) - ez * (s.x - a.x);
        if (std::abs(cross) > 1e-12) {
            if (sign == 0)
                sign = cross;
            else if ((cross > 0) != (sign > 0))
                inside = false;
        }
        const double length2 = ex * ex + ez * ez;
        const double t = length2 > 0 ? std::clamp(((s.x - a.x) * ex + (s.z - a.z) * ez) / length2, 0.0, 1.0) : 0.0;
        const double dx = a.x + t * ex - s.x, dz = a.z + t * ez - s.z;
        if (dx * dx + dz * dz < s.radius * s.radius) return true;
    }
    return inside && sign != 0;
}

TEST(Pointers, SweepTableCases) {
    const Sweep s{0, 0, 2, 10, 20};
    struct Case {
        const char* what;
        V3 triangle[3];
        bool reaches;
    };
    const Case cases[] = {
        {"a table top through the arrow", {{-10, 15, -10}, {10, 15, -10}, {0, 15, 10}}, true},
        {"a table top above the arrow", {{-10, 25, -10}, {10, 25, -10}, {0, 25, 10}}, false},
        {"a floor below the arrow", {{-10, 5, -10}, {10, 5, -10}, {0, 5, 10}}, false},
        {"a wall within the spin's reach", {{1.5, 0, -10}, {1.5, 30, -10}, {1.5, 0, 10}}, true},
        {"a wall beyond the spin's reach", {{2.5, 0, -10}, {2.5, 30, -10}, {2.5, 0, 10}}, false},
        {"a slope that rises into the arrow's side", {{3, 0, -10}, {-3, 30, -10}, {3, 0, 10}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(reaches(s, std::to_array(c.triangle)), c.reaches) << c.what;
}

TEST(Pointers, EachIsLargeAndClearOfTheRoom) {
    const std::string& root = worldDataFolder();
    ASSERT_FALSE(root.empty());
    const levelfaces::Level drawn = levelfaces::readLevel(root, true);
    const assets::LevelFile& level = drawn.file;

    std::map<std::string, int> seen;
    std::vector<std::pair<std::string, Sweep>> sweeps;
    for (size_t i = 0; i < level.objects.size(); ++i) {
        const SceneObject& o = level.objects[i];
        if (!o.isPointer) continue;
        ++seen[o.pointerName];
        const Mesh mesh = loadMesh(root + "/models/" + level.modelNames[i]);
        ASSERT_GT(mesh.positionCount, 0) << o.pointerName;
        double radius = 0, low = 1e9, high = -1e9;
        for (int k = 0; 3 * k + 2 < mesh.positionCount; ++k) {
            const float* p = &mesh.positions[3 * k];
            radius = std::max(radius, std::hypot(p[0] * o.scale, p[2] * o.scale));
            low = std::min(low, p[1] * o.scale);
            high = std::max(high, p[1] * o.scale);
        }
        // Seen across the room: a glass is 9 units tall, the room some 300 long.
        EXPECT_GE(high - low, 15.0) << o.pointerName << " is too small to see from afar";
        EXPECT_GE(radius, 3.5) << o.pointerName << " is too narrow to see from afar";
        sweeps.push_back(
            {o.pointerName, {o.position[0], o.position[2], radius, o.position[1] + low, o.position[1] + high}});
    }
    for (const char* name : pointerNames) EXPECT_EQ(seen[name], 1) << "pointer " << name;

    ASSERT_FALSE(drawn.faces.empty());
    std::map<std::string, std::vector<std::string>> touched;
    for (const levelfaces::Face& f : drawn.faces) {
        const std::string& object = level.objects[f.object].name;
        for (const auto& [name, sweep] : sweeps) {
            if (!reaches(sweep, f.corners)) continue;
            std::vector<std::string>& by = touched[name];
            if (std::find(by.begin(), by.end(), object) == by.end()) by.push_back(object);
        }
    }
    for (const auto& [name, objects] : touched)
        for (const std::string& object : objects)
            ADD_FAILURE() << "the " << name << " pointer, spinning, reaches into " << object;
}

}  // namespace
