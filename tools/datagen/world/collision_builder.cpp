// Collision meshes from solids: cutting the walkable tops, triangulating them,
// adding the undersides, and splitting the result into the seven regions.
// Depends on collision_builder.h.
#include "tools/datagen/world/collision_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

HeightPlane HeightPlane::through(Vec3 p, Vec3 q, Vec3 r) {
    // Solve y = a + b·x + c·z through three points.
    const Vec3 n = cross(q - p, r - p);
    if (std::abs(n.y) < 1e-12) throw std::invalid_argument("a vertical plane has no height");
    HeightPlane h;
    h.b = -n.x / n.y;
    h.c = -n.z / n.y;
    h.a = p.y - h.b * p.x - h.c * p.z;
    return h;
}

RegionRect collisionRegionRect(int region) {
    constexpr double far = 1e5;
    switch (region) {
    case 0: return {-far, 24, -108, far};
    case 1: return {-far, 24, -far, -108};
    case 2: return {24, 111, -260.6, -170};
    case 3: return {111, far, -260.6, -170};
    case 4: return {165, far, -170, far};
    case 5: return {24, 165, -170, far};
    default: return {24, far, -far, -260.6};
    }
}

namespace polygon {

double signedArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5;
}

namespace {

constexpr double onLine = 1e-9;

// Keeps the part of p on the inner side of the line a→b of a polygon whose
// orientation is `sign` (inner side: sign · cross(b − a, q − a) > 0), or the
// outer part when `keepOuter`.
std::vector<Vec2> clipByEdge(const std::vector<Vec2>& p, Vec2 a, Vec2 b, double sign, bool keepOuter) {
    std::vector<Vec2> out;
    const size_t n = p.size();
    auto side = [&](Vec2 q) {
        const double s = sign * cross(b - a, q - a) / std::max(1e-12, length(b - a));
        return keepOuter ? -s : s;
    };
    for (size_t i = 0; i < n; ++i) {
        const Vec2 cur = p[i], next = p[(i + 1) % n];
        const double sc = side(cur), sn = side(next);
        if (sc >= -onLine) out.push_back(cur);
        if ((sc > onLine && sn < -onLine) || (sc < -onLine && sn > onLine)) {
            const double t = sc / (sc - sn);
            out.push_back(cur + (next - cur) * t);
        }
    }
    // Drop repeated points left by vertices lying on the line.
    std::vector<Vec2> clean;
    for (const Vec2& q : out)
        if (clean.empty() || length(q - clean.back()) > 1e-9) clean.push_back(q);
    while (clean.size() > 1 && length(clean.front() - clean.back()) <= 1e-9) clean.pop_back();
    return clean;
}

bool substantial(const std::vector<Vec2>& p) { return p.size() >= 3 && std::abs(signedArea(p)) > 1e-6; }

double orientation(const std::vector<Vec2>& p) { return signedArea(p) >= 0 ? 1.0 : -1.0; }

}  // namespace

std::vector<Vec2> intersection(const std::vector<Vec2>& p, const std::vector<Vec2>& clip) {
    std::vector<Vec2> current = p;
    const double sign = orientation(clip);
    for (size_t i = 0; i < clip.size() && substantial(current); ++i)
        current = clipByEdge(current, clip[i], clip[(i + 1) % clip.size()], sign, false);
    return substantial(current) ? current : std::vector<Vec2>{};
}

std::vector<std::vector<Vec2>> difference(const std::vector<Vec2>& p, const std::vector<Vec2>& cutter) {
    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> current = p;
    const double sign = orientation(cutter);
    for (size_t i = 0; i < cutter.size() && substantial(current); ++i) {
        const Vec2 a = cutter[i], b = cutter[(i + 1) % cutter.size()];
        std::vector<Vec2> outside = clipByEdge(current, a, b, sign, true);
        if (substantial(outside)) pieces.push_back(outside);
        current = clipByEdge(current, a, b, sign, false);
    }
    // What is left of `current` lies inside the cutter and is dropped.
    return pieces;
}

bool contains(const std::vector<Vec2>& p, Vec2 q) {
    const double sign = orientation(p);
    for (size_t i = 0; i < p.size(); ++i)
        if (sign * cross(p[(i + 1) % p.size()] - p[i], q - p[i]) <= 0) return false;
    return true;
}

}  // namespace polygon

namespace {

struct Box2 {
    double x0, x1, z0, z1;
};

Box2 bounds(const std::vector<Vec2>& p) {
    Box2 b{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
           std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (const Vec2& q : p) {
        b.x0 = std::min(b.x0, q.x);
        b.x1 = std::max(b.x1, q.x);
        b.z0 = std::min(b.z0, q.y);
        b.z1 = std::max(b.z1, q.y);
    }
    return b;
}

bool overlaps(const Box2& a, const Box2& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1; }

// Does `cutter` take a piece out of the top of `surface`? Only where the two
// overlap, and only when the cutter reaches above the surface while hanging
// lower over it than the car is tall.
bool cuts(const Solid& surface, const Solid& cutter, const std::vector<Vec2>& overlap) {
    double topMin = std::numeric_limits<double>::max(), topMax = std::numeric_limits<double>::lowest();
    double cutterBottom = std::numeric_limits<double>::max(), cutterTop = std::numeric_limits<double>::lowest();
    for (const Vec2& q : overlap) {
        topMin = std::min(topMin, surface.top.at(q.x, q.y));
        topMax = std::max(topMax, surface.top.at(q.x, q.y));
        cutterBottom = std::min(cutterBottom, cutter.bottom.at(q.x, q.y));
        cutterTop = std::max(cutterTop, cutter.top.at(q.x, q.y));
    }
    return cutterBottom < topMax + carClearance && cutterTop > topMin + 0.01;
}

// The part of the overlap where `cutter` takes a piece out of the top of
// `surface`: where it hangs lower over it than the car is tall (a sloping
// track may hang low at one end of a piece and high at the other; only the
// low part is cut), if it reaches above the surface at all.
std::vector<Vec2> cutPart(const Solid& surface, const Solid& cutter, const std::vector<Vec2>& overlap) {
    if (overlap.empty() || !cuts(surface, cutter, overlap)) return {};
    // How far the cutter's bottom stands above the car's height over the top: linear on the plan.
    auto clearance = [&](Vec2 q) { return cutter.bottom.at(q.x, q.y) - surface.top.at(q.x, q.y) - carClearance; };
    std::vector<Vec2> low;
    for (size_t i = 0; i < overlap.size(); ++i) {
        const Vec2 a = overlap[i], b = overlap[(i + 1) % overlap.size()];
        const double fa = clearance(a), fb = clearance(b);
        if (fa < 0) low.push_back(a);
        if ((fa < 0) != (fb < 0)) low.push_back(a + (b - a) * (fa / (fa - fb)));
    }
    return low.size() >= 3 && std::abs(polygon::signedArea(low)) > 1e-6 ? low : std::vector<Vec2>{};
}

// Does `below` reach up to the underside of `overhang` where they overlap?
bool supports(const Solid& overhang, const Solid& below, const std::vector<Vec2>& overlap) {
    for (const Vec2& q : overlap) {
        const double underside = overhang.bottom.at(q.x, q.y);
        if (below.top.at(q.x, q.y) < underside - 0.05 || below.bottom.at(q.x, q.y) >= underside) return false;
    }
    return true;
}

void addFan(std::vector<CollisionTriangle>& out, const std::vector<Vec2>& piece, const HeightPlane& height, bool up,
            const std::string& owner) {
    // Fan from the vertex that gives the fattest first triangle; thin slivers
    // are harmless but fat triangles keep the mesh easy to read.
    for (size_t i = 1; i + 1 < piece.size(); ++i) {
        CollisionTriangle t;
        const Vec2 q[3] = {piece[0], piece[i], piece[i + 1]};
        for (int k = 0; k < 3; ++k) t.p[k] = {q[k].x, height.at(q[k].x, q[k].y), q[k].y};
        // (P2 − P1) × (P3 − P1) has y = uz·vx − ux·vz.
        const Vec3 u = t.p[1] - t.p[0], v = t.p[2] - t.p[0];
        const double ny = u.z * v.x - u.x * v.z;
        if (std::abs(ny) < 1e-9) continue;
        if ((ny > 0) != up) std::swap(t.p[1], t.p[2]);
        t.up = up;
        t.owner = owner;
        out.push_back(t);
    }
}

}  // namespace

std::vector<CollisionTriangle> collisionSurfaces(const std::vector<Solid>& solids) {
    std::vector<CollisionTriangle> out;
    std::vector<Box2> box;
    for (const Solid& s : solids) box.push_back(bounds(s.footprint));

    for (size_t i = 0; i < solids.size(); ++i) {
        const Solid& s = solids[i];
        if (s.walkable) {
            std::vector<std::vector<Vec2>> pieces{s.footprint};
            for (size_t j = 0; j < solids.size() && s.cuttable; ++j) {
                if (j == i || !solids[j].blocks || !overlaps(box[i], box[j])) continue;
                const std::vector<Vec2> overlap = polygon::intersection(s.footprint, solids[j].footprint);
                const std::vector<Vec2> cut = cutPart(s, solids[j], overlap);
                if (cut.empty()) continue;
                std::vector<std::vector<Vec2>> next;
                for (const auto& piece : pieces) {
                    if (!overlaps(bounds(piece), bounds(cut))) {
                        next.push_back(piece);
                        continue;
                    }
                    for (auto& rest : polygon::difference(piece, cut)) next.push_back(std::move(rest));
                }
                pieces = std::move(next);
            }
            for (const auto& piece : pieces) addFan(out, piece, s.top, true, s.owner);
        }
        if (s.underside) {
            // Where something below reaches up to the underside (a leg, a
            // cupboard), there is no underside: the car meets that thing as a
            // wall, and a downward face would hide the top above from the query.
            std::vector<std::vector<Vec2>> pieces{s.footprint};
            for (size_t j = 0; j < solids.size(); ++j) {
                if (j == i || !solids[j].blocks || !overlaps(box[i], box[j])) continue;
                const std::vector<Vec2> overlap = polygon::intersection(s.footprint, solids[j].footprint);
                if (overlap.empty()) continue;
                // Nor where it hangs so low over a top that it cuts it: there the
                // car meets it as a wall (its top above the cut), and an
                // underside would let the wheel sink through the cut instead.
                std::vector<Vec2> gone;
                if (supports(s, solids[j], overlap))
                    gone = solids[j].footprint;
                else if (solids[j].walkable && solids[j].cuttable)
                    gone = cutPart(solids[j], s, overlap);
                if (gone.empty()) continue;
                std::vector<std::vector<Vec2>> next;
                for (const auto& piece : pieces)
                    for (auto& rest : overlaps(bounds(piece), bounds(gone)) ? polygon::difference(piece, gone)
                                                                            : std::vector<std::vector<Vec2>>{piece})
                        next.push_back(std::move(rest));
                pieces = std::move(next);
            }
            for (const auto& piece : pieces) addFan(out, piece, s.bottom, false, s.owner);
        }
    }
    return out;
}

std::array<CollisionMeshData, collisionRegionCount> splitIntoRegions(const std::vector<CollisionTriangle>& surfaces) {
    std::array<CollisionMeshData, collisionRegionCount> meshes;
    std::array<std::map<std::tuple<long long, long long, long long>, int>, collisionRegionCount> slots;
    constexpr double margin = 0.5;

    for (const CollisionTriangle& t : surfaces) {
        // Edges on the lines the car runs along after a reset would drop a wheel.
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = t.p[k], b = t.p[(k + 1) % 3];
            for (double line : resetWheelLines)
                if (std::abs(a.x - line) < 1e-3 && std::abs(b.x - line) < 1e-3)
                    throw std::runtime_error("collision edge of " + t.owner +
                                             " on the line x = " + std::to_string(line));
        }
        double x0 = t.p[0].x, x1 = x0, z0 = t.p[0].z, z1 = z0;
        for (const Vec3& p : t.p) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            z0 = std::min(z0, p.z);
            z1 = std::max(z1, p.z);
        }
        for (int r = 0; r < collisionRegionCount; ++r) {
            const RegionRect rect = collisionRegionRect(r);
            if (x1 < rect.x0 - margin || x0 > rect.x1 + margin || z1 < rect.z0 - margin || z0 > rect.z1 + margin)
                continue;
            CollisionMeshData& mesh = meshes[r];
            for (const Vec3& p : t.p) {
                // Three decimals, as written to the file, so shared corners stay shared.
                const auto key =
                    std::make_tuple(std::llround(p.x * 1000), std::llround(p.y * 1000), std::llround(p.z * 1000));
                auto found = slots[r].find(key);
                if (found == slots[r].end()) {
                    mesh.vertices.push_back(
                        {std::get<0>(key) / 1000.0, std::get<1>(key) / 1000.0, std::get<2>(key) / 1000.0});
                    found = slots[r].emplace(key, static_cast<int>(mesh.vertices.size() - 1)).first;
                }
                mesh.triangles.push_back(found->second);
            }
        }
    }
    for (const CollisionMeshData& m : meshes)
        if (m.vertices.size() > 32767) throw std::runtime_error("a collision mesh has more than 32767 vertices");
    return meshes;
}
