// Drawn models: the texture atlas (or repeated material) behind every model,
// the texture coordinates, and the shape helpers that append patches.
// Depends on model.h and the image toolkit.
#include "tools/datagen/world/model.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

// Turns shapes into patches with materials, and a finished model into one texture plus an indexed
// triangle list. The shape helpers at the end build patches in their own frame, put them through a
// transform and append them to the model, each with a material index and a shade. buildModel runs
// afterwards: it checks the patches' writing, gives each pair of material and shade a tile, packs
// and paints the tiles, then maps every patch's s and t into its tile. Patches hold s and t as
// lengths, with their extents, because the tile's place is known only once all patches exist.
int Model::use(const Material& material) {
    // Only the id is compared: a second material with the same id but another painter or size is
    // dropped, and the caller gets the index of the first.
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i].id == material.id) return static_cast<int>(i);
    // Materials are only appended here, so indices already stored in patches stay valid.
    materials.push_back(material);
    return static_cast<int>(materials.size() - 1);
}

// Gives the baked brightness of a face from its direction alone. The normal may have any length; a
// zero one counts as facing up, because normalised falls back to (0, 1, 0), and yields 1.0.
double faceShade(Vec3 normal) {
    const Vec3 n = normalised(normal);
    if (n.y > 0.7) return 1.0;
    if (n.y < -0.7) return 0.6;
    // Sides: the room's daylight comes from the window side (+x) and the front
    // (+z), so faces turned that way are a little brighter.
    const double towardsLight = 0.5 * n.x + 0.35 * n.z;
    // For upright faces this gives 0.84 towards +x, 0.76 towards -x, 0.828 towards +z and 0.772
    // towards -z. After rounding to steps of 0.05 they become 0.85, 0.75, 0.85 and 0.75, so the
    // four sides of an unrotated box need two tiles, not four.
    return 0.8 + 0.08 * towardsLight + 0.1 * std::max(0.0, n.y);
}

namespace {

// Shades are baked in steps so that a model needs few tiles.
double quantisedShade(double shade) { return std::round(std::clamp(shade, 0.3, 1.0) * 20.0) / 20.0; }

// Returns a picture of exactly cell x cell pixels, which the copying loop in buildModel relies on.
// The caller passes the whole side of the tile here, span included.
Image paintTile(const Material& material, int cell) {
    Image picture;
    if (material.worldSize > 0 || material.aspect == 1.0) {
        picture = material.paint(cell, cell);
    } else {
        // Fill tiles are painted at the proportions of the face they cover and
        // squeezed into the square cell; on the face they come out unstretched.
        int w = cell, h = cell;
        // With a cell of 128, an aspect of 2 is painted at 128 x 64 and an aspect of 0.5 at 64 x
        // 128. The shorter side never drops below 8 pixels, so a very long face still gets a
        // usable picture.
        if (material.aspect > 1)
            h = std::max(8, static_cast<int>(std::lround(cell / material.aspect)));
        else
            w = std::max(8, static_cast<int>(std::lround(cell * material.aspect)));
        picture = material.paint(w, h);
    }
    if (picture.width != cell || picture.height != cell) picture = resized(picture, cell, cell);
    return picture;
}

// Darkens the three colour channels and leaves the fourth, alpha, as it was, so shading does not
// change how see-through a material is. The shade must not exceed 1, or the result could overflow
// a byte.
void shadeImage(Image& image, double shade) {
    if (shade >= 0.999) return;
    for (size_t i = 0; i < image.pixels.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            image.pixels[i + c] = static_cast<uint8_t>(std::lround(image.pixels[i + c] * shade));
}

// Identifies one tile of the atlas. Comparing the shade as an exact double works because it is
// either 1.0 or comes from quantisedShade, which returns the same bits for the same step.
struct TileKey {
    int material;
    double shade;
    bool operator<(const TileKey& o) const { return std::tie(material, shade) < std::tie(o.material, o.shade); }
};

Vec3 triangleNormal(Vec3 a, Vec3 b, Vec3 c) { return cross(b - a, c - a); }

}  // namespace

// Works out from positions and texture coordinates how a patch's lettering really stands, and
// returns the first fault found. It reads positions as addPatch left them, so turns and mirrorings
// of the shape's transform are included.
WritingFault writingFault(const Model& model, const Patch& patch) {
    const Writing& writing = model.materials.at(patch.material).writing;
    if (!writing.present) return WritingFault::None;
    for (size_t i = 0; i + 2 < patch.triangles.size(); i += 3) {
        const PatchVertex& a = patch.vertices[patch.triangles[i]];
        const PatchVertex& b = patch.vertices[patch.triangles[i + 1]];
        const PatchVertex& c = patch.vertices[patch.triangles[i + 2]];
        // The room directions in which s and t grow on this triangle.
        const Vec3 e1 = b.position - a.position, e2 = c.position - a.position;
        // Each edge is a mix of the two wanted directions: e1 = alongS * s1 + alongT * t1, and e2
        // likewise. The lines below solve this pair of equations, with det as the divisor.
        const double s1 = b.s - a.s, t1 = b.t - a.t, s2 = c.s - a.s, t2 = c.t - a.t;
        const double det = s1 * t2 - s2 * t1;
        const Vec3 outward = cross(e1, e2);
        // A triangle without area in the room or in the texture has no direction to judge, and
        // dividing by its det would blow up.
        if (std::abs(det) < 1e-12 || length(outward) < 1e-12) continue;
        const Vec3 alongS = (e1 * t2 - e2 * t1) * (1.0 / det);
        const Vec3 alongT = (e2 * s1 - e1 * s2) * (1.0 / det);
        const Vec3 runs = alongS * writing.runs.x + alongT * writing.runs.y;
        const Vec3 up = alongS * writing.up.x + alongT * writing.up.y;
        // Seen from outside, a line runs to the right of its letters' up.
        if (dot(cross(runs, up), outward) <= 0) return WritingFault::Mirrored;
        const Vec3 n = normalised(outward), r = normalised(runs), u = normalised(up);
        // Only lettering on a fairly upright face, in a fairly level line, can be upside down.
        // Text lying flat on the floor, or running up the spine of a book, passes whichever way
        // its letters point.
        if (std::abs(n.y) < 0.5 && std::abs(r.y) < 0.5 && u.y < 0) return WritingFault::UpsideDown;
    }
    return WritingFault::None;
}

// Builds texture, vertices and triangles in one pass over the finished model. Anything that cannot
// be drawn properly ends in an exception naming the model, never in a partly built result.
BuiltModel buildModel(const Model& model) {
    if (!isPowerOfTwo(model.textureSize)) throw std::invalid_argument("texture size of " + model.name);
    std::string faults;
    // This loop also guards the material indices: writingFault looks them up with at(), so a bad
    // index throws here, before the unchecked lookups further down. All faults are gathered first,
    // so one run reports every patch that has to be turned.
    for (const Patch& p : model.patches)
        if (const WritingFault fault = writingFault(model, p); fault != WritingFault::None)
            faults += "; the writing of " + model.materials[p.material].id +
                      (fault == WritingFault::Mirrored ? " reads mirrored" : " stands upside down");
    if (!faults.empty()) throw std::runtime_error(model.name + faults);
    BuiltModel built;
    const int size = model.textureSize;

    // Tiles in order of first use, so the layout depends on the model alone.
    std::vector<TileKey> tiles;
    std::map<TileKey, int> tileIndex;
    auto tileOf = [&](const Patch& p) {
        const Material& m = model.materials.at(p.material);
        // Tiled models and unshaded materials use 1.0 whatever the patch's shade, so all their
        // patches share one tile per material.
        const TileKey key{p.material, m.shaded && !model.tiled ? quantisedShade(p.shade) : 1.0};
        auto found = tileIndex.find(key);
        if (found != tileIndex.end()) return found->second;
        tiles.push_back(key);
        tileIndex[key] = static_cast<int>(tiles.size() - 1);
        return static_cast<int>(tiles.size() - 1);
    };
    std::vector<int> patchTile;
    for (const Patch& p : model.patches) patchTile.push_back(tileOf(p));

    // Square tiles of span x span cells, packed largest first into the
    // smallest square grid they fit.
    struct Place {
        int col = 0, row = 0, span = 1;
    };
    std::vector<Place> places(tiles.size());
    std::vector<size_t> order(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        order[i] = i;
        places[i].span = model.tiled ? 1 : std::max(1, model.materials[tiles[i].material].span);
    }
    // Large tiles go first because small ones can fill the gaps they leave, but not the other way
    // round. The stable sort keeps tiles of equal span in order of first use, so the layout is
    // repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return places[a].span > places[b].span; });
    int area = 0;
    for (const Place& p : places) area += p.span * p.span;
    // The total area gives only a lower bound for the grid. Two tiles of span 2 cover 8 cells, so
    // the search starts at 3 x 3, where the second finds no room, and ends at 4 x 4.
    int grid = 1;
    while (grid * grid < area) ++grid;
    for (;; ++grid) {
        std::vector<char> used(static_cast<size_t>(grid) * grid, 0);
        bool fits = true;
        for (size_t i : order) {
            const int k = places[i].span;
            bool placed = false;
            // Takes the first free square, row by row from the top left. Places written during a
            // failed attempt do no harm, since the next grid size starts with an empty map and
            // sets them all again.
            for (int r = 0; r + k <= grid && !placed; ++r)
                for (int c = 0; c + k <= grid && !placed; ++c) {
                    bool free = true;
                    for (int dr = 0; dr < k && free; ++dr)
                        for (int dc = 0; dc < k && free; ++dc) free = !used[(r + dr) * grid + c + dc];
                    if (!free) continue;
                    for (int dr = 0; dr < k; ++dr)
                        for (int dc = 0; dc < k; ++dc) used[(r + dr) * grid + c + dc] = 1;
                    places[i].col = c;
                    places[i].row = r;
                    placed = true;
                }
            if (!placed) {
                fits = false;
                break;
            }
        }
        if (fits) break;
    }
    // Integer division: a texture of 512 with a grid of 3 gives cells of 170 pixels and leaves a
    // strip of 2 pixels unused at the right and bottom.
    const int cell = model.tiled ? size : size / grid;
    if (cell < 8) throw std::runtime_error("too many materials for the texture of " + model.name);

    built.texture = makeImage(size, size, rgb(128, 128, 128, 0));
    bool seeThrough = false;
    if (model.tiled) {
        // A repeated texture fills the whole image and its coordinates run past 1, so there is no
        // room for a second material beside it.
        if (model.materials.size() != 1) throw std::runtime_error("a tiled model has one material: " + model.name);
        built.texture = model.materials[0].paint(size, size);
        if (built.texture.width != size || built.texture.height != size)
            built.texture = resized(built.texture, size, size, true);
    } else {
        for (size_t i = 0; i < tiles.size(); ++i) {
            const int side = cell * places[i].span;
            Image tile = paintTile(model.materials[tiles[i].material], side);
            shadeImage(tile, tiles[i].shade);
            // Copied, not blended: a see-through material keeps its alpha.
            const int x0 = places[i].col * cell, y0 = places[i].row * cell;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const uint8_t* src = &tile.pixels[(static_cast<size_t>(y) * side + x) * 4];
                    uint8_t* dst = &built.texture.pixels[(static_cast<size_t>(y0 + y) * size + x0 + x) * 4];
                    std::copy(src, src + 4, dst);
                    // One pixel that is not fully opaque, in any tile, marks the whole texture as
                    // see-through; the empty cells then keep their alpha of 0.
                    seeThrough = seeThrough || src[3] != 255;
                }
        }
        // An opaque model's texture stays opaque where no tile lies.
        if (!seeThrough)
            for (size_t i = 3; i < built.texture.pixels.size(); i += 4) built.texture.pixels[i] = 255;
    }

    // Vertex slots are shared by equal corners only.
    std::map<std::tuple<long long, long long, long long, long long, long long, long long, long long, long long>, int>
        slots;
    // Coordinates are compared after rounding to steps of 0.00001, so tiny differences from the
    // transforms do not split a corner. The first vertex with a given key is the one kept.
    auto key = [](double v) { return std::llround(v * 1e5); };
    // The normal is part of the key, and each triangle brings its own flat normal. The two
    // triangles of a flat quad thus share two corners and need 4 vertices, while corners where
    // faces meet at an angle stay separate.
    auto addVertex = [&](const ModelVertex& v) {
        const auto k = std::make_tuple(key(v.position.x), key(v.position.y), key(v.position.z), key(v.normal.x),
                                       key(v.normal.y), key(v.normal.z), key(v.u), key(v.v));
        auto found = slots.find(k);
        if (found != slots.end()) return found->second;
        built.vertices.push_back(v);
        const int index = static_cast<int>(built.vertices.size() - 1);
        slots[k] = index;
        return index;
    };

    for (size_t pi = 0; pi < model.patches.size(); ++pi) {
        const Patch& p = model.patches[pi];
        const Material& m = model.materials[p.material];
        const int tile = patchTile[pi];
        // Where (s, t) lands: the whole repeat for tiled models, otherwise the
        // tile's square, inset a little so mipmaps do not mix neighbours.
        double u0 = 0, v0 = 0, du = 1, dv = 1, sScale = 1, tScale = 1;
        if (model.tiled) {
            // A repeated material needs a worldSize above zero, as it is the length of one repeat:
            // with 16, a point 40 units along gets 2.5.
            sScale = 1.0 / m.worldSize;
            tScale = 1.0 / m.worldSize;
        } else {
            const int span = places[tile].span;
            // For a texture of 512 and cells of 128, the inset is 3.84 pixels. A tile of span 1 in
            // column 1, row 0 then has u from 0.2575 to 0.4925 and v from 0.7575 to 0.9925; v
            // counts up from the bottom while image rows count down.
            const double inset = std::max(1.5, cell * 0.03);
            const double x0 = places[tile].col * cell + inset, y0 = places[tile].row * cell + inset;
            const double side = cell * span - 2 * inset;
            u0 = x0 / size;
            du = side / size;
            v0 = 1.0 - (y0 + side) / size;  // the tile's bottom edge in texture space
            dv = side / size;
            if (m.worldSize > 0) {
                // With a worldSize of 20, a face 10 wide shows half of the tile at true scale,
                // while a face 40 wide stretches the whole tile over itself, because an atlas tile
                // cannot repeat.
                sScale = 1.0 / std::max(m.worldSize, p.sExtent);
                tScale = 1.0 / std::max(m.worldSize, p.tExtent);
            } else {
                sScale = 1.0 / std::max(1e-9, p.sExtent);
                tScale = 1.0 / std::max(1e-9, p.tExtent);
            }
        }
        for (size_t i = 0; i + 2 < p.triangles.size(); i += 3) {
            const PatchVertex* corner[3] = {&p.vertices[p.triangles[i]], &p.vertices[p.triangles[i + 1]],
                                            &p.vertices[p.triangles[i + 2]]};
            const Vec3 n = normalised(triangleNormal(corner[0]->position, corner[1]->position, corner[2]->position));
            // The cross product's length is twice the triangle's area. This test is needed because
            // normalised would hide a triangle without area behind an upward normal.
            if (length(cross(corner[1]->position - corner[0]->position, corner[2]->position - corner[0]->position)) <
                1e-12)
                continue;  // nothing to draw
            for (const PatchVertex* c : corner) {
                ModelVertex v;
                v.position = c->position;
                v.normal = n;
                double s = c->s * sScale, t = c->t * tScale;
                if (model.tiled && model.roomProjection) {
                    // Repeated materials are laid in room coordinates, so that
                    // neighbouring pieces continue the pattern without a seam.
                    const Vec3 q = c->position;
                    // Faces are projected along the axis their normal follows most, and a tie goes
                    // to the horizontal case. The signs for the sides make s grow to the right as
                    // seen from outside, so the pattern is not mirrored on opposite faces.
                    if (std::abs(n.y) >= std::max(std::abs(n.x), std::abs(n.z))) {
                        s = q.x;
                        t = -q.z;
                    } else if (std::abs(n.x) >= std::abs(n.z)) {
                        s = n.x > 0 ? -q.z : q.z;
                        t = q.y;
                    } else {
                        s = n.z > 0 ? q.x : -q.x;
                        t = q.y;
                    }
                    s *= sScale;
                    t *= tScale;
                } else if (!model.tiled) {
                    // On a skewed quad a corner's s or t can fall below zero or beyond the extent;
                    // without the clamp it would show a neighbouring tile.
                    s = std::clamp(s, 0.0, 1.0);
                    t = std::clamp(t, 0.0, 1.0);
                }
                v.u = u0 + s * du;
                v.v = v0 + t * dv;
                built.triangles.push_back(addVertex(v));
            }
        }
    }
    // Counted only now, because the number of slots is known once equal corners have been merged;
    // exactly 32767 still passes.
    if (built.vertices.size() > 32767) throw std::runtime_error("more than 32767 vertex slots in " + model.name);
    return built;
}

namespace shapes {
namespace {

// Appends a patch given in the shape's own frame; places it with `to` and
// keeps the winding outward even under a mirroring transform.
void addPatch(Model& model, const Transform& to, Patch patch, bool autoShade = true) {
    // Only positions change: s, t and the extents stay in the shape's own units, even when the
    // transform scales. The patch is the function's own copy, so a caller can go on using the one
    // it passed.
    for (PatchVertex& v : patch.vertices) v.position = to.point(v.position);
    if (to.determinant() < 0)
        for (size_t i = 0; i + 2 < patch.triangles.size(); i += 3)
            std::swap(patch.triangles[i + 1], patch.triangles[i + 2]);
    // The summed normals weight each triangle by its area. On a closed body they cancel out to
    // nearly nothing and give no useful direction, so the curved shapes overwrite the shade after
    // this call.
    if (autoShade && patch.triangles.size() >= 3) {
        Vec3 sum;
        for (size_t i = 0; i + 2 < patch.triangles.size(); i += 3)
            sum = sum + triangleNormal(patch.vertices[patch.triangles[i]].position,
                                       patch.vertices[patch.triangles[i + 1]].position,
                                       patch.vertices[patch.triangles[i + 2]].position);
        patch.shade = faceShade(sum);
    }
    model.patches.push_back(std::move(patch));
}

// Signed volume of the triangles about their centre: positive when wound outward.
double signedVolume(const Patch& p) {
    // The reference point is the mean of the vertices. For a closed surface any point would give
    // the same sum, but an open one, such as a loft without caps, needs a point inside it.
    Vec3 c;
    for (const PatchVertex& v : p.vertices) c = c + v.position;
    c = c * (1.0 / std::max<size_t>(1, p.vertices.size()));
    double volume = 0;
    for (size_t i = 0; i + 2 < p.triangles.size(); i += 3) {
        const Vec3 a = p.vertices[p.triangles[i]].position - c, b = p.vertices[p.triangles[i + 1]].position - c,
                   d = p.vertices[p.triangles[i + 2]].position - c;
        // The sum is six times the volume; only its sign is used.
        volume += dot(a, cross(b, d));
    }
    return volume;
}

void makeOutward(Patch& p) {
    if (signedVolume(p) >= 0) return;
    for (size_t i = 0; i + 2 < p.triangles.size(); i += 3) std::swap(p.triangles[i + 1], p.triangles[i + 2]);
}

// Expects the corners counter-clockwise seen from outside, with a at the lower left, b along s and
// d along t. A rectangle 4 wide and 2 high gets (0, 0), (4, 0), (4, 2) and (0, 2). If opposite
// edges differ, the longer one sets the extent.
Patch quadPatch(int material, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Patch p;
    p.material = material;
    const Vec3 su = normalised(b - a), tv = normalised(d - a);
    p.sExtent = std::max(length(b - a), length(c - d));
    p.tExtent = std::max(length(d - a), length(c - b));
    for (Vec3 q : {a, b, c, d}) p.vertices.push_back({q, dot(q - a, su), dot(q - a, tv)});
    p.triangles = {0, 1, 2, 0, 2, 3};
    return p;
}

// A disc (fan) at height y in the x-z plane facing up or down.
Patch discPatch(int material, double radius, double y, int segments, bool up) {
    Patch p;
    p.material = material;
    p.sExtent = p.tExtent = 2 * radius;
    p.vertices.push_back({{0, y, 0}, radius, radius});
    for (int j = 0; j < segments; ++j) {
        // The same angles as in lathe, so a cap's edge points meet the points of the wall's rim
        // when both use the same number of segments.
        const double phi = 2 * pi * j / segments;
        const Vec3 q{radius * std::sin(phi), y, radius * std::cos(phi)};
        p.vertices.push_back({q, q.x + radius, radius - q.z});
    }
    for (int j = 0; j < segments; ++j) {
        const int a = 1 + j, b = 1 + (j + 1) % segments;
        p.triangles.insert(p.triangles.end(), {0, a, b});
    }
    // The angle grows from +z towards +x, which is clockwise seen from above:
    // turn the fan round when that faces the wrong way.
    const Vec3 n = triangleNormal(p.vertices[0].position, p.vertices[1].position, p.vertices[2].position);
    // The first triangle's own normal decides. With radius 1 and four segments, the ring starts at
    // (0, y, 1) and (1, y, 0), which gives a normal along +y, so the fan is swapped for a disc
    // that faces down.
    if ((n.y > 0) != up)
        for (size_t i = 0; i + 2 < p.triangles.size(); i += 3) std::swap(p.triangles[i + 1], p.triangles[i + 2]);
    return p;
}

}  // namespace

BoxPaint sameOnAllFaces(int material) { return {material, material, material, material, material, material}; }

// BoxPaint takes the bottom second, right after the top, although it is the last parameter here.
BoxPaint topAndSides(int top, int sides, int bottom) { return {top, bottom, sides, sides, sides, sides}; }

// Each face lists its corners counter-clockwise seen from outside. This holds only while lo is
// below hi on every axis, since nothing here corrects the winding of a swapped pair.
void box(Model& model, const Transform& to, Vec3 lo, Vec3 hi, const BoxPaint& paint) {
    const double x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    if (paint.withTop)
        addPatch(model, to, quadPatch(paint.top, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}));
    if (paint.withBottom)
        addPatch(model, to, quadPatch(paint.bottom, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}));
    addPatch(model, to, quadPatch(paint.front, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}));
    addPatch(model, to, quadPatch(paint.back, {x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}));
    addPatch(model, to, quadPatch(paint.right, {x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}));
    addPatch(model, to, quadPatch(paint.left, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}));
}

// The outline's y is the room's z. It must run counter-clockwise seen from above, for example (0,
// 0), (0, 4), (4, 4), (4, 0), or lid and sides face inward. Fewer than three points add nothing.
void prism(Model& model, const Transform& to, const std::vector<Vec2>& outline, double y0, double y1, int top,
           int sides, int bottom, bool withBottom) {
    const size_t n = outline.size();
    if (n < 3) return;
    double minX = outline[0].x, maxZ = outline[0].y;
    for (const Vec2& p : outline) {
        minX = std::min(minX, p.x);
        maxZ = std::max(maxZ, p.y);
    }
    Patch lid;
    lid.material = top;
    Patch base;
    base.material = bottom;
    double sExt = 0, tExt = 0;
    for (const Vec2& p : outline) {
        lid.vertices.push_back({{p.x, y1, p.y}, p.x - minX, maxZ - p.y});
        base.vertices.push_back({{p.x, y0, p.y}, p.x - minX, p.y});
        sExt = std::max(sExt, p.x - minX);
        tExt = std::max(tExt, maxZ - p.y);
    }
    lid.sExtent = base.sExtent = sExt;
    lid.tExtent = base.tExtent = tExt;
    // Both faces are fans from the first point, which suits a convex outline. The base lists each
    // pair the other way round so that it faces down.
    for (size_t i = 1; i + 1 < n; ++i) {
        lid.triangles.insert(lid.triangles.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
        base.triangles.insert(base.triangles.end(), {0, static_cast<int>(i + 1), static_cast<int>(i)});
    }
    addPatch(model, to, lid);
    if (withBottom) addPatch(model, to, base);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % n];
        addPatch(model, to, quadPatch(sides, {a.x, y0, a.y}, {b.x, y0, b.y}, {b.x, y1, b.y}, {a.x, y1, a.y}));
    }
}

// Turns a profile of (radius, height) points about the y axis. The profile's direction sets the
// visible side: running upwards the wall faces outward, running downwards it faces the axis, as
// the inside of a cup needs.
void lathe(Model& model, const Transform& to, const std::vector<Vec2>& profile, int segments, int material,
           bool capStart, bool capEnd, int capMaterial) {
    if (profile.size() < 2) return;
    Patch p;
    p.material = material;
    double rMax = 0;
    for (const Vec2& q : profile) rMax = std::max(rMax, q.x);
    std::vector<double> along(profile.size(), 0.0);
    for (size_t k = 1; k < profile.size(); ++k) along[k] = along[k - 1] + length(profile[k] - profile[k - 1]);
    p.sExtent = 2 * pi * std::max(rMax, 1e-6);
    p.tExtent = std::max(along.back(), 1e-6);
    // Each ring has one point more than segments: the last lies on the first but carries the full
    // s, so the texture closes at the seam instead of running backwards across the last segment.
    for (size_t k = 0; k < profile.size(); ++k)
        for (int j = 0; j <= segments; ++j) {
            const double phi = 2 * pi * j / segments;
            p.vertices.push_back({{profile[k].x * std::sin(phi), profile[k].y, profile[k].x * std::cos(phi)},
                                  p.sExtent * j / segments,
                                  along[k]});
        }
    const int row = segments + 1;
    for (size_t k = 0; k + 1 < profile.size(); ++k)
        for (int j = 0; j < segments; ++j) {
            const int a = static_cast<int>(k) * row + j, b = a + 1, d = a + row, c = d + 1;
            // Where the profile touches the axis, a ring shrinks to a point and one of the two
            // triangles has no area, so it is left out.
            if (profile[k].x > 1e-9) p.triangles.insert(p.triangles.end(), {a, b, c});
            if (profile[k + 1].x > 1e-9) p.triangles.insert(p.triangles.end(), {a, c, d});
        }
    addPatch(model, to, p);
    // Shade curved surfaces as sides, whatever their average normal says.
    model.patches.back().shade = 0.85;
    const int capM = capMaterial < 0 ? material : capMaterial;
    if (capStart && profile.front().x > 1e-9) {
        // A cap looks away from the wall. For a profile from (3, 0) to (3, 5), the start cap faces
        // down and the end cap faces up.
        const bool up = profile[1].y < profile[0].y;
        addPatch(model, to, discPatch(capM, profile.front().x, profile.front().y, segments, up));
    }
    if (capEnd && profile.back().x > 1e-9) {
        const Vec2 last = profile.back(), before = profile[profile.size() - 2];
        const bool up = last.y >= before.y;
        addPatch(model, to, discPatch(capM, last.x, last.y, segments, up));
    }
}

// The caps are added here and not by lathe, because top and bottom can have different materials.
// The wall faces outward only if y0 is below y1.
void cylinder(Model& model, const Transform& to, double radius, double y0, double y1, int segments, int side, int top,
              int bottom, bool withBottom) {
    lathe(model, to, {{radius, y0}, {radius, y1}}, segments, side);
    addPatch(model, to, discPatch(top, radius, y1, segments, true));
    if (withBottom) addPatch(model, to, discPatch(bottom, radius, y0, segments, false));
}

// A unit sphere is turned first and stretched to the radii by the transform, so its s and t are
// measured on the unit sphere. With 4 rings, the profile has 5 points, at heights -1, -0.707, 0,
// 0.707 and 1.
void ellipsoid(Model& model, const Transform& to, Vec3 radii, int rings, int segments, int material) {
    std::vector<Vec2> profile;
    for (int k = 0; k <= rings; ++k) {
        const double theta = pi * k / rings;  // from the bottom pole to the top pole
        profile.push_back({std::sin(theta), -std::cos(theta)});
    }
    lathe(model, to * scaling(radii.x, radii.y, radii.z), profile, segments, material);
}

// Sweeps a circle along the path and leaves both ends open. Each ring stands square to the segment
// that starts at its point; the last ring takes the direction of the segment before it.
void tube(Model& model, const Transform& to, const std::vector<Vec3>& path, double radius, int segments, int material) {
    if (path.size() < 2) return;
    Patch p;
    p.material = material;
    p.sExtent = 2 * pi * radius;
    double along = 0;
    Vec3 reference{0, 1, 0};
    for (size_t k = 0; k < path.size(); ++k) {
        const Vec3 tangent = normalised(k + 1 < path.size() ? path[k + 1] - path[k] : path[k] - path[k - 1]);
        // The cross product below needs a reference that is not nearly parallel to the path.
        // Within about 26 degrees of it, x takes over, and it stays in use for the points that
        // follow.
        if (std::abs(dot(tangent, reference)) > 0.9) reference = {1, 0, 0};
        const Vec3 side = normalised(cross(tangent, reference));
        const Vec3 up = cross(side, tangent);
        if (k > 0) along += length(path[k] - path[k - 1]);
        for (int j = 0; j <= segments; ++j) {
            const double phi = 2 * pi * j / segments;
            const Vec3 q = path[k] + side * (radius * std::cos(phi)) + up * (radius * std::sin(phi));
            p.vertices.push_back({q, p.sExtent * j / segments, along});
        }
    }
    p.tExtent = std::max(along, 1e-6);
    const int row = segments + 1;
    for (size_t k = 0; k + 1 < path.size(); ++k)
        for (int j = 0; j < segments; ++j) {
            const int a = static_cast<int>(k) * row + j, b = a + 1, d = a + row, c = d + 1;
            p.triangles.insert(p.triangles.end(), {a, b, c, a, c, d});
        }
    // Each ring's own direction decides the winding; check one quad against
    // the direction away from the path.
    const Vec3 n = triangleNormal(p.vertices[0].position, p.vertices[1].position, p.vertices[row + 1].position);
    if (dot(n, p.vertices[0].position - path[0]) < 0)
        for (size_t i = 0; i + 2 < p.triangles.size(); i += 3) std::swap(p.triangles[i + 1], p.triangles[i + 2]);
    addPatch(model, to, p);
    model.patches.back().shade = 0.85;
}

// The back is listed as b, a, d, c, which reverses the winding and also starts s at the other
// side, so a picture reads the right way round from behind too.
void quad(Model& model, const Transform& to, Vec3 a, Vec3 b, Vec3 c, Vec3 d, int material, bool twoSided) {
    addPatch(model, to, quadPatch(material, a, b, c, d));
    if (twoSided) addPatch(model, to, quadPatch(material, b, a, d, c));
}

// Joins rings of points into a skin. Every ring needs as many points as the first, in matching
// order, because point j of one ring is joined to point j of the next.
void loft(Model& model, const Transform& to, const std::vector<std::vector<Vec3>>& rings, int material, bool capEnds) {
    if (rings.size() < 2) return;
    const size_t n = rings[0].size();
    Patch p;
    p.material = material;
    // s runs round the rings (by the largest ring's perimeter), t along the body.
    double perimeter = 0;
    for (const auto& ring : rings) {
        double around = 0;
        for (size_t j = 0; j < n; ++j) around += length(ring[(j + 1) % n] - ring[j]);
        perimeter = std::max(perimeter, around);
    }
    std::vector<double> along(rings.size(), 0.0);
    auto centre = [&](const std::vector<Vec3>& ring) {
        Vec3 c;
        for (const Vec3& q : ring) c = c + q;
        return c * (1.0 / n);
    };
    for (size_t i = 1; i < rings.size(); ++i) along[i] = along[i - 1] + length(centre(rings[i]) - centre(rings[i - 1]));
    // With perimeters of 10 and 6, s ends at 10 on the larger ring and at 6 on the smaller, so the
    // material keeps its scale round the body instead of being squeezed.
    p.sExtent = perimeter;
    p.tExtent = std::max(along.back(), 1e-6);
    for (size_t i = 0; i < rings.size(); ++i) {
        double around = 0;
        for (size_t j = 0; j <= n; ++j) {
            if (j > 0) around += length(rings[i][j % n] - rings[i][j - 1]);
            p.vertices.push_back({rings[i][j % n], around, along[i]});
        }
    }
    const int row = static_cast<int>(n) + 1;
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (size_t j = 0; j < n; ++j) {
            const int a = static_cast<int>(i) * row + static_cast<int>(j), b = a + 1, d = a + row, c = d + 1;
            p.triangles.insert(p.triangles.end(), {a, b, c, a, c, d});
        }
    if (capEnds) {
        for (int end = 0; end < 2; ++end) {
            const auto& ring = end == 0 ? rings.front() : rings.back();
            const int centreIndex = static_cast<int>(p.vertices.size());
            // The cap reuses the ring's vertices, and its centre has the same t, so a cap shows
            // only the line of the material at that end of the body.
            p.vertices.push_back({centre(ring), 0, end == 0 ? 0 : p.tExtent});
            const int first = end == 0 ? 0 : static_cast<int>(rings.size() - 1) * row;
            for (size_t j = 0; j < n; ++j) {
                const int a = first + static_cast<int>(j), b = a + 1;
                // The two caps wind opposite ways so that each agrees with the skin it closes.
                // makeOutward can only turn the whole patch, so all its parts must already match.
                if (end == 0)
                    p.triangles.insert(p.triangles.end(), {centreIndex, b, a});
                else
                    p.triangles.insert(p.triangles.end(), {centreIndex, a, b});
            }
        }
    }
    // Done in the shape's own frame, before addPatch, which then deals with a mirroring transform
    // by itself. The rings may therefore run either way round.
    makeOutward(p);
    addPatch(model, to, p);
    model.patches.back().shade = 0.9;
}

}  // namespace shapes
