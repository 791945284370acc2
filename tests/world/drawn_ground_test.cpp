// The collision meshes agree with the drawn room wherever the car can drive.
// The car drives on the collision meshes, the player sees the drawn models;
// where they part, the car floats over a floor or sinks into it, stops at a
// wall nobody sees, or passes through a side the eye sees (the pit's side,
// with the space under the floor behind it).
//
// From the game's resets, a flood over a fine grid of the floor plan finds
// every place the car's probes can reach on the collision meshes, by the
// game's own surface search and wall rule. At every step from a reached
// place the same step is judged on the drawn faces: the drawn ground is the
// highest drawn top under the probe's reach, and the way is shut when the
// first drawn face above it is a top (the probe is inside a drawn solid) or
// an underside lower than the car is tall. Both must say the same: both
// shut, or both open onto ground at the same height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <tuple>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "collision/collision.h"
#include "tests/world/level_faces.h"
#include "tests/world/world_data.h"

namespace {

using namespace levelfaces;

// A drawn face over one point of the plan: its height and which way it faces.
struct Layer {
    float y;
    bool up;
    int object;
    float height = 0;  // for an upright face: how far it reaches up from y
    float at = 0;      // for an upright face: where along the step it stands
    float facing = 0;  // for an upright face: which way along the step it faces (sign)
    bool low = false;  // of a low thing the wheels roll over: it carries, never shuts
};
using Column = std::vector<Layer>;

constexpr double stepUp = 1.0;         // the car's climb per probe at a brisk speed (0.5 to 2 by speed)
constexpr double dropTolerance = 0.5;  // as the car motion passes
constexpr double carHeight = 9.0;      // an underside lower than this over the ground shuts the way
constexpr double heightTolerance = 0.3;
constexpr double bedrockTop =
    -48.0;  // the surface deep in the ground that nothing cuts  // a little more than a track's road, laid 0.02 over its body

// What one step onto a point finds: shut, or open onto ground at `ground`.
struct Outcome {
    bool open = false;
    double ground = 0;
    int object = -1;  // the drawn object that shuts the way or carries the ground
};

// The drawn judgement of a probe at `level` over a column: the ground is
// the highest drawn top within the probe's reach; the way is shut where the
// car's body would meet a drawn face (one between the ground and the car's
// height) or where the car would stand inside a drawn solid (a thing's
// underside lies on that ground: the thing stands there). `slack` narrows
// the body's band (positive) or widens it (negative), for the judgement that
// holds whichever way the heights round.
Outcome drawnStep(const Column& column, double level, double slack = 0) {
    Outcome o;
    double below = -1e300;
    int belowObject = -1;
    for (const Layer& l : column)
        if (l.up && l.y < level + stepUp + slack && l.y > below) below = l.y, belowObject = l.object;
    if (belowObject < 0) return o;  // nothing drawn under it: a fall out of the room
    for (const Layer& l : column) {
        if (l.low) continue;
        if ((l.y > below + 0.05 + slack && l.y < below + carHeight - slack) ||
            (!l.up && std::abs(l.y - below) <= 0.05)) {
            o.object = l.object;
            return o;
        }
    }
    o.open = true;
    o.ground = below;
    o.object = belowObject;
    return o;
}

// The collision's judgement of the same probe, by the game's surface search and wall rule.
Outcome collisionStep(const CollisionSet& set, double x, double z, double level) {
    const CollisionMesh& mesh = set.meshes[collisionRegionFor(x, z)];
    const SurfaceSearch s = searchSurfaces(mesh, x, z, level + stepUp);
    Outcome o;
    if (s.aboveTriangle >= 0 && mesh.facesUp[s.aboveTriangle] && s.below < level - dropTolerance) return o;
    if (!s.found) return o;
    o.open = true;
    o.ground = s.below;
    return o;
}

TEST(WorldDrawnGround, StepTableCases) {
    // A floor at 0 with a box (bottom 0, top 12) on it, a table top (underside
    // 22, top 24) over a podium at 10, a shelf hanging low at 5 over the floor.
    // Ground blocks reach down to -50, where the underground is.
    const Column floor{{-50, true, 9}, {-50, false, 0}, {0, true, 0}};
    const Column box{{-50, true, 9}, {-50, false, 0}, {0, true, 0}, {0, false, 1}, {12, true, 1}};
    const Column table{{-50, true, 9}, {-50, false, 0}, {10, true, 0}, {22, false, 1}, {24, true, 1}};
    const Column lowShelf{{-50, true, 9}, {-50, false, 0}, {0, true, 0}, {5, false, 1}, {6, true, 1}};
    const Column tallBox{{-50, true, 9}, {-50, false, 0}, {0, true, 0}, {0, false, 1}, {60, true, 1}};
    const Column highShade{{-50, true, 9}, {-50, false, 0}, {10, true, 0}, {47.5, true, 1}};
    const Column pit{{-50, true, 9}, {-50, false, 0}, {-22, true, 0}};
    struct Case {
        const char* what;
        const Column* column;
        double level;
        bool open;
        double ground;
    };
    const Case cases[] = {
        {"on the floor", &floor, 0, true, 0},         {"into a box", &box, 0, false, 0},
        {"onto the box's top", &box, 11.5, true, 12}, {"under the table", &table, 10, true, 10},
        {"on the table", &table, 24, true, 24},       {"under a low shelf", &lowShelf, 0, false, 0},
        {"into a tall box", &tallBox, 0, false, 0},   {"under a lamp's shade, high above", &highShade, 10, true, 10},
        {"off the pit's edge", &pit, 0, true, -22},   {"into the pit's side", &floor, -22, false, 0},
    };
    for (const Case& c : cases) {
        const Outcome o = drawnStep(*c.column, c.level);
        EXPECT_EQ(o.open, c.open) << c.what;
        if (o.open && c.open) {
            EXPECT_DOUBLE_EQ(o.ground, c.ground) << c.what;
        }
    }
}

// Drawn things the car drives into or through by the game's rules: the
// tasks' objects it picks up (the letters, the notes), knocks over (the cup,
// the falling book) or touches (the heart, whose cube lies just before it,
// ends the jump) find the car by their trigger cubes, not by the collision.
bool drivenThrough(const std::string& name) {
    for (const char* prefix : {"obj_textures/key_", "obj_textures/tel_nr_", "obj_textures/cup_1",
                               "obj_textures/book_mobileB", "obj_textures/lp_1", "obj_textures/tv_world_heart"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

// Low things lying on a surface that the wheels roll over: the drawn ground
// may stand this much above the car's there.
struct RolledOver {
    const char* name;
    double rise;
    const char* why;
};
const RolledOver rolledOver[] = {
    {"obj_textures/telephone_cord.tga", 0.6, "the telephone's cord, 0.6 thick, lies on the carpet"},
    {"obj_textures/lamp_switch.tga", 0.8,
     "the lamp's foot switch, which the car rolls onto to press it, and its cable"},
};
bool rolledOverBy(const std::string& name, double rise) {
    for (const RolledOver& r : rolledOver)
        if (name == r.name && rise > 0 && rise <= r.rise) return true;
    return false;
}

// The room's ground is drawn as its tops (and its sides, which have no
// extent on the plan); each piece is a block down to the underground.
constexpr double groundBottom = -50.0;
bool isGroundTop(const std::string& name) {
    return name == "obj_textures/room_floor.tga" || name == "obj_textures/room_podium.tga" ||
           name == "obj_textures/room_pit.tga";
}

struct Area {
    double x0, x1, z0, z1;
};

TEST(WorldDrawnGround, CollisionMatchesTheDrawnRoomWhereverTheCarDrives) {
    const std::string& root = worldDataFolder();
    ASSERT_FALSE(root.empty());
    const Level level = readLevel(root, true);
    CollisionSet set;
    loadCollisionSet(set, root);

    const double cell = 0.5, nudge = 0.0123;
    const Area areas[] = {{-70.4, 240.3, -262.2, 20.7}, {127.4, 174.1, -545.8, -371.3}};
    struct Grid {
        Area area;
        int nx, nz;
        std::vector<Column> columns;
        // Upright faces crossing the step from a cell to its neighbour in +x
        // (side 0) or +z (side 1): their height there.
        std::unordered_map<long long, std::vector<Layer>> sides[2];
        double x(int i) const { return area.x0 + (i + 0.5) * 0.5 + 0.0123; }
        double z(int k) const { return area.z0 + (k + 0.5) * 0.5 + 0.0123; }
    };
    std::vector<Grid> grids;
    // Puts an upright face on every step between neighbouring cells that it crosses.
    auto addSide = [&](Grid& g, const Face& f) {
        // Its trace on the plan: the two corners farthest apart.
        int ea = 0, eb = 1;
        double best = -1;
        for (int u = 0; u < 3; ++u)
            for (int v = u + 1; v < 3; ++v) {
                const double dx = f.corners[u].x - f.corners[v].x, dz = f.corners[u].z - f.corners[v].z;
                if (dx * dx + dz * dz > best) best = dx * dx + dz * dz, ea = u, eb = v;
            }
        const V3 A = f.corners[ea], B = f.corners[eb];
        const double len2 = best;
        if (len2 < 1e-12) return;
        // The face's height range over the plan position t along A..B.
        auto extent = [&](double t, double& y0, double& y1) {
            y0 = 1e300, y1 = -1e300;
            for (int e = 0; e < 3; ++e) {
                const V3 P = f.corners[e], Q = f.corners[(e + 1) % 3];
                const double tp = ((P.x - A.x) * (B.x - A.x) + (P.z - A.z) * (B.z - A.z)) / len2;
                const double tq = ((Q.x - A.x) * (B.x - A.x) + (Q.z - A.z) * (B.z - A.z)) / len2;
                if (t < std::min(tp, tq) - 1e-9 || t > std::max(tp, tq) + 1e-9) continue;
                const double y =
                    std::abs(tq - tp) < 1e-12 ? std::min(P.y, Q.y) : P.y + (Q.y - P.y) * (t - tp) / (tq - tp);
                const double yy = std::abs(tq - tp) < 1e-12 ? std::max(P.y, Q.y) : y;
                y0 = std::min(y0, y);
                y1 = std::max(y1, yy);
            }
            return y1 >= y0;
        };
        const double minX = std::min(A.x, B.x), maxX = std::max(A.x, B.x);
        const double minZ = std::min(A.z, B.z), maxZ = std::max(A.z, B.z);
        const int i0 = std::max(0, static_cast<int>(std::floor((minX - g.area.x0) / cell)) - 1);
        const int i1 = std::min(g.nx - 2, static_cast<int>(std::ceil((maxX - g.area.x0) / cell)));
        const int k0 = std::max(0, static_cast<int>(std::floor((minZ - g.area.z0) / cell)) - 1);
        const int k1 = std::min(g.nz - 2, static_cast<int>(std::ceil((maxZ - g.area.z0) / cell)));
        for (int i = i0; i <= i1; ++i)
            for (int k = k0; k <= k1; ++k)
                for (int side = 0; side < 2; ++side) {
                    const double px = g.x(i), pz = g.z(k);
                    const double qx = side == 0 ? g.x(i + 1) : px, qz = side == 0 ? pz : g.z(k + 1);
                    // Where the step p..q crosses the trace A..B, strictly inside both.
                    const double rx = qx - px, rz = qz - pz, sx = B.x - A.x, sz = B.z - A.z;
                    const double den = rx * sz - rz * sx;
                    if (std::abs(den) < 1e-12) continue;
                    const double u = ((A.x - px) * sz - (A.z - pz) * sx) / den;
                    const double t = ((A.x - px) * rz - (A.z - pz) * rx) / den;
                    if (u <= 0 || u >= 1 || t < 0 || t > 1) continue;
                    double y0, y1;
                    if (!extent(t, y0, y1)) continue;
                    const double facing = side == 0 ? f.normal.x : f.normal.z;
                    Layer layer{static_cast<float>(y0), false, f.object, static_cast<float>(y1 - y0)};
                    layer.at = static_cast<float>(u);
                    layer.facing = facing > 0 ? 1.0f : -1.0f;
                    g.sides[side][static_cast<long long>(k) * g.nx + i].push_back(layer);
                }
    };
    for (const Area& a : areas) {
        Grid g{a, static_cast<int>((a.x1 - a.x0) / cell), static_cast<int>((a.z1 - a.z0) / cell), {}, {}};
        g.columns.resize(static_cast<size_t>(g.nx) * g.nz);
        grids.push_back(std::move(g));
    }
    (void)nudge;
    for (const Face& f : level.faces) {
        if (drivenThrough(level.name(f.object))) continue;
        if (std::abs(f.normal.y) < 1e-6) {
            if (!rolledOverBy(level.name(f.object), 0.1))
                for (Grid& g : grids) addSide(g, f);
            continue;
        }
        const bool ground = isGroundTop(level.name(f.object));
        const bool low = rolledOverBy(level.name(f.object), 0.1);
        const V3 a = f.corners[0], b = f.corners[1], c = f.corners[2];
        for (Grid& g : grids) {
            const double minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
            const double minZ = std::min({a.z, b.z, c.z}), maxZ = std::max({a.z, b.z, c.z});
            const int i0 = std::max(0, static_cast<int>(std::floor((minX - g.area.x0) / cell)) - 1);
            const int i1 = std::min(g.nx - 1, static_cast<int>(std::ceil((maxX - g.area.x0) / cell)));
            const int k0 = std::max(0, static_cast<int>(std::floor((minZ - g.area.z0) / cell)) - 1);
            const int k1 = std::min(g.nz - 1, static_cast<int>(std::ceil((maxZ - g.area.z0) / cell)));
            for (int i = i0; i <= i1; ++i)
                for (int k = k0; k <= k1; ++k) {
                    const PointXZ q{g.x(i), g.z(k)};
                    if (!insideTriangleXZ(q, {a.x, a.z}, {b.x, b.z}, {c.x, c.z})) continue;
                    const double y = f.offset / f.normal.y - (f.normal.x * q.x + f.normal.z * q.z) / f.normal.y;
                    Column& column = g.columns[static_cast<size_t>(k) * g.nx + i];
                    Layer layer{static_cast<float>(y), f.normal.y > 0, f.object};
                    layer.low = low;
                    column.push_back(layer);
                    if (ground) column.push_back({static_cast<float>(groundBottom), false, f.object});
                }
        }
    }

    // The flood: places are (grid, cell, ground height to a hundredth).
    struct Place {
        int grid, i, k;
        double ground;
    };
    std::vector<Place> todo;
    std::set<std::tuple<int, int, int, long>> seen;
    auto visit = [&](int g, int i, int k, double ground) {
        if (i < 0 || k < 0 || i >= grids[g].nx || k >= grids[g].nz) return;
        if (seen.insert({g, i, k, std::lround(ground * 100)}).second) todo.push_back({g, i, k, ground});
    };
    // The start, the jump into the world behind the television and back out of it.
    const double resets[][3] = {{0, 10, -15}, {148.5, 10, -401}, {130.5, 10, -202}};
    for (const auto& r : resets)
        for (int g = 0; g < static_cast<int>(grids.size()); ++g) {
            const Area& a = grids[g].area;
            if (r[0] > a.x0 && r[0] < a.x1 && r[2] > a.z0 && r[2] < a.z1)
                visit(g, static_cast<int>((r[0] - a.x0) / cell), static_cast<int>((r[2] - a.z0) / cell), r[1]);
        }
    struct Fault {
        int count = 0;
        double x = 0, z = 0, level = 0;
        Outcome collision, drawn;
    };
    std::map<std::string, Fault> faults;
    long steps = 0, seams = 0;
    while (!todo.empty()) {
        const Place p = todo.back();
        todo.pop_back();
        const Grid& g = grids[p.grid];
        const int di[4] = {1, -1, 0, 0}, dk[4] = {0, 0, 1, -1};
        for (int d = 0; d < 4; ++d) {
            const int i = p.i + di[d], k = p.k + dk[d];
            if (i < 0 || k < 0 || i >= g.nx || k >= g.nz) continue;
            ++steps;
            const double x = g.x(i), z = g.z(k);
            const Outcome c = collisionStep(set, x, z, p.ground);
            // The drawn judgement twice: with the car's band narrowed by the
            // height tolerance (shut for sure) and widened by it (open for
            // sure); the collision must not contradict either.
            const Column& column = g.columns[static_cast<size_t>(k) * g.nx + i];
            const int side = d < 2 ? 0 : 1;
            const int ci = d == 1 ? i : p.i, ck = d == 3 ? k : p.k;
            const auto sides = g.sides[side].find(static_cast<long long>(ck) * g.nx + ci);
            auto judge = [&](double slack) {
                Outcome w = drawnStep(column, p.ground, slack);
                // A drawn side across the step, standing higher than the car
                // climbs and lower than it is tall, is a wall: where the step
                // goes into or out of a drawn object, it crosses an odd number
                // of that object's sides (a step clipping a corner crosses two;
                // the triangles of one side, at one place and facing one way,
                // are one crossing).
                if (w.open && sides != g.sides[side].end()) {
                    std::map<int, std::set<std::pair<long, int>>> crossings;
                    for (const Layer& l : sides->second) {
                        const double y0 = l.y, y1 = l.y + l.height;
                        if (y1 > p.ground + stepUp + slack && y0 < p.ground + carHeight - slack)
                            crossings[l.object].insert({std::lround(l.at * 1e5), static_cast<int>(l.facing)});
                    }
                    for (const auto& [object, at] : crossings)
                        if (at.size() % 2 == 1) {
                            w = Outcome{false, 0, object};
                            break;
                        }
                }
                return w;
            };
            const Outcome shutForSure = judge(heightTolerance), openForSure = judge(-heightTolerance);
            const Outcome w = c.open ? shutForSure : openForSure;
            const bool agree = c.open ? (w.open && (std::abs(c.ground - w.ground) < heightTolerance ||
                                                    rolledOverBy(level.name(w.object), w.ground - c.ground)))
                                      : !w.open;
            // A probe within a thousandth of a unit of the seam between two
            // triangles that meet at a T (their corners rounded to the file's
            // three decimals) finds neither. Such a seam is a hairline: the
            // collision a hundredth of a unit to every side of it agrees.
            bool seam = false;
            if (!agree) {
                seam = true;
                for (const auto& [ox, oz] : {std::pair{0.01, 0.0}, {-0.01, 0.0}, {0.0, 0.01}, {0.0, -0.01}}) {
                    const Outcome near = collisionStep(set, x + ox, z + oz, p.ground);
                    const bool nearAgrees =
                        near.open == w.open && (!near.open || std::abs(near.ground - w.ground) < heightTolerance ||
                                                rolledOverBy(level.name(w.object), w.ground - near.ground));
                    seam = seam && nearAgrees;
                }
                if (seam) ++seams;
            }
            if (!agree && !seam) {
                std::string what;
                if (!c.open && w.open)
                    what = "the car stops where the way is open to the eye, over ";
                else if (c.open && !w.open)
                    what = "the car passes into ";
                else
                    what = "the car's ground is not where the drawn ground is, on ";
                const std::string name = w.object >= 0 ? level.name(w.object) : "nothing drawn";
                if (std::getenv("DRAWN_GROUND_TRACE")) {
                    std::cout << what << name << " at (" << x << ", " << z << ") from ground " << p.ground << " at ("
                              << g.x(p.i) << ", " << g.z(p.k) << "):";
                    for (const Layer& l : column)
                        std::cout << " " << (l.up ? "top " : "under ") << l.y << " " << level.name(l.object);
                    if (sides != g.sides[side].end())
                        for (const Layer& l : sides->second)
                            std::cout << " side " << l.y << ".." << l.y + l.height << " " << level.name(l.object);
                    std::cout << std::endl;
                }
                Fault& f = faults[what + name];
                if (f.count++ == 0) f = {1, x, z, p.ground, c, w};
            }
            // The flood follows the collision: where the car really goes. A
            // wheel that has sunk to the bedrock inside the ground has fallen
            // out of the room (that step is the fault); the flood ends there.
            if (c.open && c.ground > bedrockTop + 0.5) visit(p.grid, i, k, c.ground);
        }
    }
    EXPECT_GT(steps, 400000) << "the flood should reach most of the room";
    std::cout << "drawn ground: " << steps << " steps from " << seen.size() << " places, " << seams
              << " onto hairline seams" << std::endl;
    EXPECT_LT(seams, 20) << "hairline seams are rare";
    for (const auto& [what, f] : faults)
        ADD_FAILURE() << what << ": " << f.count << " steps, one from ground " << f.level << " to (" << f.x << ", "
                      << f.z << "): collision "
                      << (f.collision.open ? "open onto " + std::to_string(f.collision.ground) : std::string("shut"))
                      << ", drawn "
                      << (f.drawn.open ? "open onto " + std::to_string(f.drawn.ground) : std::string("shut"));
}

}  // namespace
