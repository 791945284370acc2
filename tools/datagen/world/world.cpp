// The world description's plumbing: the object list and the builder that
// turns each shape into drawn patches and collision solids together.
// Depends on world.h.
#include "tools/datagen/world/world.h"

#include <algorithm>
#include <stdexcept>

// The returned reference points into the vector, so a later add that makes the vector grow leaves
// it dangling; finish with it before adding the next object.
WorldObject& World::add(WorldObject object) {
    objects.push_back(std::move(object));
    return objects.back();
}

// A snapshot in room coordinates, extraSolids first and then the objects in the order they were
// added. describePointers takes it before adding its arrows, so an arrow is lifted clear of the
// room but not of the other arrows.
std::vector<Solid> World::allSolids() const {
    std::vector<Solid> all = extraSolids;
    for (const WorldObject& o : objects) all.insert(all.end(), o.solids.begin(), o.solids.end());
    return all;
}

// A linear search in which the first match wins where objects share a texture file. The pointer,
// null when nothing matches, goes stale like the reference from add once the vector grows.
const WorldObject* World::find(const std::string& textureFile) const {
    for (const WorldObject& o : objects)
        if (o.textureFile == textureFile) return &o;
    return nullptr;
}

// Needs x0 < x1 and z0 < z1; swapping one pair turns the winding round. For 0..2 by 0..1 the
// corners run (0,1), (2,1), (2,0), (0,0), which gives the negative signed area that drawSlab takes
// as counter-clockwise from above.
std::vector<Vec2> rectangle(double x0, double x1, double z0, double z1) {
    return {{x0, z1}, {x1, z1}, {x1, z0}, {x0, z0}};
}

namespace {

// A monotone chain: sorted by x, then z, the points are walked forwards for one side of the hull
// and backwards for the other. Corners that are repeated or lie in line are dropped, so the eight
// corners of an upright box, which coincide in pairs, leave four.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 1e-12) --k;
        hull[k++] = points[i];
    }
    // t keeps the way back from popping points of the finished first chain.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 1] - hull[k - 2], points[i - 1] - hull[k - 2]) <= 1e-12) --k;
        hull[k++] = points[i - 1];
    }
    // The way back ends on the starting point, which is already in the hull, so its second copy is
    // cut off.
    hull.resize(k - 1);
    return hull;
}

// Expects the footprint and both planes in room coordinates. Callers must have turned
// Collide::None away already, since the test for blocks below would count it as blocking.
Solid makeSolid(const WorldObject& object, const std::vector<Vec2>& footprint, const HeightPlane& top,
                const HeightPlane& bottom, Collide collide) {
    Solid s;
    s.footprint = footprint;
    s.top = top;
    s.bottom = bottom;
    s.walkable = true;
    s.underside = collide == Collide::Overhang;
    s.blocks = collide != Collide::Surface;
    s.owner = object.textureFile;
    return s;
}

// The room-coordinate plane of a height given in the object's frame over
// three of the outline's corners.
HeightPlane placedPlane(const Transform& to, const std::vector<Vec2>& outline, const HeightPlane& local) {
    Vec3 p[3];
    // Three corners far apart, so the plane is well defined.
    const size_t n = outline.size();
    // For 4 corners this picks 0, 1 and 2, for 12 it picks 0, 4 and 8. With fewer than three
    // corners the picks repeat or do not exist, so the outline must have at least three.
    const size_t idx[3] = {0, n / 3, (2 * n) / 3};
    for (int k = 0; k < 3; ++k) {
        const Vec2 q = outline[idx[k]];
        // The height is read in the object's frame before the point is moved, because the
        // resulting plane is asked for heights at room x and z.
        p[k] = to.point({q.x, local.at(q.x, q.y), q.y});
    }
    return HeightPlane::through(p[0], p[1], p[2]);
}

// The height passed in can be 0 because the placement turns about the vertical alone, so height
// has no bearing on where x and z land.
std::vector<Vec2> placedOutline(const Transform& to, const std::vector<Vec2>& outline) {
    std::vector<Vec2> out;
    for (const Vec2& q : outline) {
        const Vec3 p = to.point({q.x, 0, q.y});
        out.push_back({p.x, p.z});
    }
    return out;
}

}  // namespace

// The placement is worked out once, here. Set position, rotation and scale before making the
// builder, or the solids stay at the old place; and move the object into the world after the last
// shape is added, since the builder keeps a reference to it.
ObjectBuilder::ObjectBuilder(WorldObject& o) : object(o), place(placement(o.position, o.rotationY, o.scale)) {
    if (object.model.name.empty()) object.model.name = o.modelFile;
}

void ObjectBuilder::box(Vec3 min, Vec3 max, const shapes::BoxPaint& paint, Collide collide, const Transform& local) {
    shapes::box(object.model, local, min, max, paint);
    if (collide == Collide::None) return;
    // The local frame applies first, then the object's placement.
    const Transform to = place * local;
    std::vector<Vec2> corners;
    for (double x : {min.x, max.x})
        for (double y : {min.y, max.y})
            for (double z : {min.z, max.z}) {
                const Vec3 p = to.point({x, y, z});
                corners.push_back({p.x, p.z});
            }
    // The top is the face turned most upwards (the box may lie on its side).
    const Vec3 faceCorners[6][3] = {
        {{min.x, max.y, max.z}, {max.x, max.y, max.z}, {max.x, max.y, min.z}},  // +y
        {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, min.y, max.z}},  // -y
        {{min.x, min.y, max.z}, {max.x, min.y, max.z}, {max.x, max.y, max.z}},  // +z
        {{max.x, min.y, min.z}, {min.x, min.y, min.z}, {min.x, max.y, min.z}},  // -z
        {{max.x, min.y, max.z}, {max.x, min.y, min.z}, {max.x, max.y, min.z}},  // +x
        {{min.x, min.y, min.z}, {min.x, min.y, max.z}, {min.x, max.y, max.z}},  // -x
    };
    int up = 0, down = 0;
    // Both starting values lie outside the -1..1 range of a unit normal's y, so the first face
    // replaces them.
    double upY = -2, downY = 2;
    for (int f = 0; f < 6; ++f) {
        const Vec3 a = to.point(faceCorners[f][0]), b = to.point(faceCorners[f][1]), c = to.point(faceCorners[f][2]);
        // A mirroring transform reverses the corner order and with it the normal, so the sign is
        // turned back; otherwise top and bottom would change places.
        const double ny = normalised(cross(b - a, c - a)).y * (to.determinant() < 0 ? -1 : 1);
        if (ny > upY) upY = ny, up = f;
        if (ny < downY) downY = ny, down = f;
    }
    auto plane = [&](int f) {
        return HeightPlane::through(to.point(faceCorners[f][0]), to.point(faceCorners[f][1]),
                                    to.point(faceCorners[f][2]));
    };
    // A box tilted well off the level (a leaning lid) stands for the space it
    // takes: flat at its highest and lowest corners over its whole outline.
    double yMin = to.point(min).y, yMax = yMin;
    for (double x : {min.x, max.x})
        for (double y : {min.y, max.y})
            for (double z : {min.z, max.z}) {
                yMin = std::min(yMin, to.point({x, y, z}).y);
                yMax = std::max(yMax, to.point({x, y, z}).y);
            }
    // 0.999 is the cosine of about 2.6 degrees. A box tilted by 2 degrees keeps its sloping
    // planes; one 10 long and 1 thick tilted by 30 degrees has upY 0.866 and becomes a flat block
    // 10 * 0.5 + 1 * 0.866 = 5.87 high.
    const bool level = upY > 0.999;
    const HeightPlane top = level ? plane(up) : HeightPlane::flat(yMax);
    const HeightPlane bottom = level ? plane(down) : HeightPlane::flat(yMin);
    // The corners are already in room coordinates, so this bypasses solid(), which would apply the
    // placement a second time.
    object.solids.push_back(makeSolid(object, convexHull(corners), top, bottom, collide));
}

void ObjectBuilder::slab(const std::vector<Vec2>& outline, const HeightPlane& top, const HeightPlane& bottom,
                         int topMaterial, int sideMaterial, int bottomMaterial, Collide collide, bool withBottom) {
    drawSlab(outline, top, bottom, topMaterial, sideMaterial, bottomMaterial, withBottom, true, 0);
    if (collide != Collide::None) solid(outline, top, bottom, collide);
}

void ObjectBuilder::coveredSlab(const std::vector<Vec2>& outline, const HeightPlane& top, const HeightPlane& bottom,
                                int sideMaterial, int bottomMaterial, Collide collide, bool withBottom,
                                double coverLift) {
    // The lift reaches the drawn sides alone; the solid below keeps the unlifted top plane. With
    // no top drawn, the first material goes unused.
    drawSlab(outline, top, bottom, sideMaterial, sideMaterial, bottomMaterial, withBottom, false, coverLift);
    if (collide != Collide::None) solid(outline, top, bottom, collide);
}

// The outline must be convex, because the top and bottom are fans of triangles from corner 0.
// Either winding will do.
void ObjectBuilder::drawSlab(const std::vector<Vec2>& outline, const HeightPlane& top, const HeightPlane& bottom,
                             int topMaterial, int sideMaterial, int bottomMaterial, bool withBottom, bool withTop,
                             double sideLift) {
    const size_t n = outline.size();
    if (n < 3) throw std::invalid_argument("a slab needs three corners");
    // Drawn: a top and a bottom following their planes, and the sides between.
    double minX = outline[0].x, maxZ = outline[0].y;
    for (const Vec2& q : outline) {
        minX = std::min(minX, q.x);
        maxZ = std::max(maxZ, q.y);
    }
    const bool upward = polygon::signedArea(outline) < 0;  // counter-clockwise seen from above
    Patch lid, base;
    lid.material = topMaterial;
    base.material = bottomMaterial;
    for (const Vec2& q : outline) {
        // Texture coordinates are in world lengths from the corner with least x and greatest z.
        // Over x 2..6 and z 1..4, corner (2,4) gets (0,0) and (6,1) gets (4,3), so the extents are
        // 4 and 3.
        lid.vertices.push_back({{q.x, top.at(q.x, q.y), q.y}, q.x - minX, maxZ - q.y});
        base.vertices.push_back({{q.x, bottom.at(q.x, q.y), q.y}, q.x - minX, q.y});
        lid.sExtent = std::max(lid.sExtent, q.x - minX);
        lid.tExtent = std::max(lid.tExtent, maxZ - q.y);
    }
    base.sExtent = lid.sExtent;
    base.tExtent = lid.tExtent;
    for (size_t i = 1; i + 1 < n; ++i) {
        const int a = 0, b = static_cast<int>(i), c = static_cast<int>(i + 1);
        if (upward) {
            lid.triangles.insert(lid.triangles.end(), {a, b, c});
            base.triangles.insert(base.triangles.end(), {a, c, b});
        } else {
            lid.triangles.insert(lid.triangles.end(), {a, c, b});
            base.triangles.insert(base.triangles.end(), {a, b, c});
        }
    }
    Model& m = object.model;
    // Each cross product is twice its triangle's area long, so larger triangles weigh more in the
    // direction that sets the patch's shade.
    auto push = [&m](Patch p) {
        Vec3 sum;
        for (size_t i = 0; i + 2 < p.triangles.size(); i += 3)
            sum = sum + cross(p.vertices[p.triangles[i + 1]].position - p.vertices[p.triangles[i]].position,
                              p.vertices[p.triangles[i + 2]].position - p.vertices[p.triangles[i]].position);
        p.shade = faceShade(sum);
        m.patches.push_back(std::move(p));
    };
    if (withTop) push(lid);
    if (withBottom) push(base);
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % n];
        // Walking the edges counter-clockwise makes the quad below face outwards whichever way the
        // outline was given.
        if (!upward) std::swap(a, b);
        const Vec3 a0{a.x, bottom.at(a.x, a.y), a.y}, b0{b.x, bottom.at(b.x, b.y), b.y};
        const Vec3 a1{a.x, top.at(a.x, a.y) + sideLift, a.y}, b1{b.x, top.at(b.x, b.y) + sideLift, b.y};
        Patch side;
        side.material = sideMaterial;
        const double run = length(b - a);
        side.sExtent = run;
        // The taller end sets the extent: a wedge side rising from 0 to 3 gets 3. The tiny minimum
        // keeps it above zero where the side has no height at all.
        side.tExtent = std::max({a1.y - a0.y, b1.y - b0.y, 1e-6});
        side.vertices = {{a0, 0, 0}, {b0, run, 0}, {b1, run, b1.y - b0.y}, {a1, 0, a1.y - a0.y}};
        side.triangles = {0, 1, 2, 0, 2, 3};
        push(side);
    }
}

void ObjectBuilder::cylinder(Vec3 baseCentre, double radius, double height, int segments, int side, int top, int bottom,
                             Collide collide) {
    // Drawn half a step turned, so no corner points along an axis; the
    // prism is the drawn cylinder's own outline, corner for corner (a coarser
    // one left slivers of the drawn side outside the solid, where the car's
    // nose went into the cylinder).
    shapes::cylinder(object.model, translation(baseCentre) * rotationY(180.0 / segments), radius, 0, height, segments,
                     side, top, bottom, true);
    if (collide == Collide::None) return;
    std::vector<Vec2> outline;
    for (int j = 0; j < segments; ++j) {
        // The half step matches the 180 / segments degrees of the drawn turn: with 12 segments
        // both start at 15 degrees. Change one and the other must follow.
        const double a = 2 * pi * (j + 0.5) / segments;
        outline.push_back({baseCentre.x + radius * std::sin(a), baseCentre.z + radius * std::cos(a)});
    }
    solid(outline, HeightPlane::flat(baseCentre.y + height), HeightPlane::flat(baseCentre.y), collide);
}

// Takes the outline and planes in the object's frame and places them itself. Unlike slab it draws
// nothing and does not check the number of corners.
void ObjectBuilder::solid(const std::vector<Vec2>& outline, const HeightPlane& top, const HeightPlane& bottom,
                          Collide collide) {
    if (collide == Collide::None) return;
    object.solids.push_back(makeSolid(object, placedOutline(place, outline), placedPlane(place, outline, top),
                                      placedPlane(place, outline, bottom), collide));
}
