// The world behind the television: a rainbow road through a starry night,
// from where the jump lands up to the big red heart. And the seventeen
// pointer arrows that the mission menu shows above the tasks' objects.
// Depends on describe.h, layout.h, objects.h, painters.h and the image toolkit.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/datagen/common/draw.h"
#include "tools/datagen/world/describe.h"
#include "tools/datagen/world/layout.h"
#include "tools/datagen/world/objects.h"
#include "tools/datagen/world/painters.h"

namespace {

using namespace layout;

// Builds the objects of the world behind the television and the menu's pointer arrows, painting
// their textures in code. A painter such as the ones returned here is a function that makes an
// image for a given width and height, and it is handed to a material. Each describe function fills
// a WorldObject locally and moves it into the World once it is complete. The road goes through
// ObjectBuilder and so gains collision solids; the sky, heart, glow, stars and arrows are added
// straight to their models and are drawn only.
Painter rainbow() {
    return [](int w, int h) {
        const Color bands[7] = {rgb(150, 80, 200), rgb(60, 120, 220), rgb(70, 185, 210), rgb(80, 190, 90),
                                rgb(245, 220, 60), rgb(245, 150, 40), rgb(230, 60, 60)};
        Image img = makeImage(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Integer division cuts the width into seven strips. With w = 256, x = 36 gives
                // 252 / 256 = 0 and x = 37 gives 259 / 256 = 1; the last column gives 1785 / 256 =
                // 6, the last index of bands.
                const int band = std::min(6, x * 7 / w);
                // The factor stays between 0.8 and 1.0, so a band is darkened but never pushed
                // above its own colour. One ripple takes 20 rows or 100 columns, which makes the
                // stripes slant slightly.
                const float shimmer = 0.9f + 0.1f * std::sin((y * 0.05f + x * 0.01f) * 6.283f);
                setPixel(img, x, y, scaled(bands[band], shimmer));
            }
        return img;
    };
}

Painter starrySky() {
    return [](int w, int h) {
        Image img = paint::solid(rgb(18, 16, 52), 2001, 0.05f)(w, h);
        for (int k = 0; k < 90; ++k) {
            const Point c{w * hashNoise(k, 1, 2003), h * hashNoise(k, 2, 2003)};
            // Multiplying two noise values favours small stars: 0.5 and 0.5 give a radius of 0.6 +
            // 1.8 * 0.25 = 1.05, where a single 0.5 would give 1.5.
            const float r = 0.6f + 1.8f * hashNoise(k, 3, 2003) * hashNoise(k, 4, 2003);
            fillCircle(img, c, r, rgb(255, 250, 220));
        }
        return img;
    };
}

void describeRoad(World& world) {
    WorldObject o = makeObject("tv_world", "rainbow_road", "tv_world_road", {0, 0, 0}, 0, 256);
    o.model.tiled = true;
    o.model.roomProjection = false;
    ObjectBuilder b(o);
    const int m = b.material(paint::material("rainbow", rainbow(), tvWorldRoadX1 - tvWorldRoadX0));
    const double x0 = tvWorldRoadX0, x1 = tvWorldRoadX1, under = tvWorldY - 4;
    b.slab(rectangle(x0, x1, tvWorldRiseZ1, tvWorldRoadZ1), HeightPlane::flat(tvWorldY), HeightPlane::flat(under), m, m,
           m, Collide::Block);
    b.slab(rectangle(x0, x1, tvWorldRiseZ0, tvWorldRiseZ1),
           HeightPlane::through({x0, tvWorldY, tvWorldRiseZ1}, {x1, tvWorldY, tvWorldRiseZ1},
                                {x0, heartPlateauY, tvWorldRiseZ0}),
           HeightPlane::flat(under), m, m, m, Collide::Block);
    b.slab(rectangle(x0, x1, tvWorldRoadZ0, tvWorldRiseZ0), HeightPlane::flat(heartPlateauY), HeightPlane::flat(under),
           m, m, m, Collide::Block);
    world.add(std::move(o));
}

void describeSky(World& world) {
    WorldObject o = makeObject("tv_world", "night_sky", "tv_world_sky", {0, 0, 0}, 0, 512);
    o.model.tiled = true;
    o.model.use(paint::material("stars", starrySky(), 90));
    Model& m = o.model;
    // Its near side stays clear of the hall round the room (which reaches to
    // z -322.2): reaching into the hall, the sky's box cut through the hall's
    // floor and walls.
    const double x0 = 40, x1 = 260, y0 = -120, y1 = 170, z0 = -620, z1 = -330.5;
    // Six faces seen from inside.
    shapes::quad(m, {}, {x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, 0);
    shapes::quad(m, {}, {x1, y0, z1}, {x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, 0);
    shapes::quad(m, {}, {x0, y0, z1}, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, 0);
    shapes::quad(m, {}, {x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, 0);
    shapes::quad(m, {}, {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, 0);
    shapes::quad(m, {}, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}, {x0, y0, z0}, 0);
    world.add(std::move(o));
}

// A puffy heart: heart outlines lofted front to back, fullest in the middle.
std::vector<std::vector<Vec3>> heartRings(double size, double depth) {
    std::vector<std::vector<Vec3>> rings;
    // This gives ten rings of 40 points. Equal counts let the loft join point j of one ring to
    // point j of the next, and a ring does not repeat its first point at the end.
    const int steps = 9, points = 40;
    for (int i = 0; i <= steps; ++i) {
        const double z = -depth + 2 * depth * i / steps;
        // The outline shrinks like an ellipse towards front and back. At the ends 1 - 1 would
        // collapse the ring to a point, so the floor of 0.05 keeps it at about 22 percent of full
        // size.
        const double k = std::sqrt(std::max(0.05, 1 - (z / depth) * (z / depth)));
        std::vector<Vec3> ring;
        for (int j = 0; j < points; ++j) {
            const double t = 2 * pi * j / points;
            const double hx = 16 * std::pow(std::sin(t), 3);
            const double hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            // The curve's x runs from -16 to 16, so dividing by 32 makes `size` the full width:
            // size 16 reaches 8 to either side where k is 1.
            ring.push_back({hx * size / 32 * k, hy * size / 32 * k, z});
        }
        rings.push_back(ring);
    }
    return rings;
}

void describeHeart(World& world) {
    const Vec3 at{153.1, heartPlateauY + 9.0, -533.7};
    WorldObject o = makeObject("tv_world", "heart", "tv_world_heart", at, 0, 256);
    const int red = o.model.use(paint::material("red", paint::plastic(rgb(225, 30, 60), 2101), 0, false));
    shapes::loft(o.model, {}, heartRings(16, 3.5), red, true);
    world.add(std::move(o));

    WorldObject glow =
        makeObject("tv_world", "heart_glow", "tv_world_heart_glow", at + Vec3{0, 0, -4}, 0, 128, LevelGroup::Glowing);
    const int halo = glow.model.use(paint::picture(
        "halo",
        [](int w, int h) {
            Image img = makeImage(w, h, rgb(0, 0, 0));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
                    const float k = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) * 2.0f);
                    setPixel(img, x, y,
                             rgb(static_cast<int>(255 * k * k), static_cast<int>(90 * k * k),
                                 static_cast<int>(140 * k * k)));
                }
            return img;
        },
        1.0, false));
    shapes::quad(glow.model, {}, {-18, -18, 0}, {18, -18, 0}, {18, 18, 0}, {-18, 18, 0}, halo);
    world.add(std::move(glow));

    // Glowing stars hanging along the road.
    WorldObject stars = makeObject("tv_world", "stars", "tv_world_stars", {0, 0, 0}, 0, 128, LevelGroup::Glowing);
    const int star = stars.model.use(paint::picture(
        "star",
        [](int w, int h) {
            Image img = makeImage(w, h, rgb(0, 0, 0));
            std::vector<Point> points;
            for (int i = 0; i < 10; ++i) {
                const float r = (i % 2 ? 0.2f : 0.48f) * w;
                const float a = i * 3.14159f / 5 - 3.14159f / 2;
                points.push_back({w * 0.5f + r * std::cos(a), h * 0.52f + r * std::sin(a)});
            }
            fillPolygon(img, points, rgb(255, 230, 120));
            return img;
        },
        1.0, false));
    for (int k = 0; k < 14; ++k) {
        const double side = k % 2 ? 1 : -1;
        const Vec3 c{150.7 + side * (32 + 14 * hashNoise(k, 1, 2105)), 25 + 30 * hashNoise(k, 2, 2105),
                     -380 - 12 * k - 6 * hashNoise(k, 3, 2105)};
        const double r = 3 + 2 * hashNoise(k, 4, 2105);
        shapes::quad(stars.model, {}, c + Vec3{-r, -r, 0}, c + Vec3{r, -r, 0}, c + Vec3{r, r, 0}, c + Vec3{-r, r, 0},
                     star);
    }
    world.add(std::move(stars));
}

// The pointer's size: tall enough to be seen across the room for the few
// seconds it shows. Its two crossed fins spin about the vertical axis, so it
// sweeps a cylinder of the fins' half width round it.
constexpr double pointerHalfWidth = 4.0;
constexpr double pointerHeight = 16.0;
// How far every tip floats above the place given for it (which is a little
// above its object), so that the arrow stands clear over its object's
// surroundings.
constexpr double pointerLift = 4.0;
// Air kept between the arrow and anything it would otherwise touch.
constexpr double pointerClearance = 0.5;

// The pointer: a bright arrow pointing down at its object, two crossed fins
// so its spin about the vertical shows; a dark rim keeps it apart from light
// walls and the bright fill from the dark corners and the red carpet. Its tip
// is the object's origin.
WorldObject pointer(const std::string& name, Vec3 tip) {
    WorldObject o = makeObject("pointers", "arrow", "obj_textures/pointer_arrow.tga", tip, 0, 128, LevelGroup::Pointer);
    o.pointerName = name;
    const int m = o.model.use(paint::picture(
        "arrow",
        [](int w, int h) {
            Image img = makeImage(w, h, rgb(0, 0, 0, 0));
            // An arrow pointing down: the shaft above, the head below.
            const std::vector<Point> arrow = {{w * 0.32f, 0},        {w * 0.68f, 0},         {w * 0.68f, h * 0.5f},
                                              {w * 0.98f, h * 0.5f}, {w * 0.5f, h * 0.995f}, {w * 0.02f, h * 0.5f},
                                              {w * 0.32f, h * 0.5f}};
            fillPolygon(img, arrow, rgb(25, 10, 40));
            std::vector<Point> inner;
            const Point c{w * 0.5f, h * 0.5f};
            for (const Point& p : arrow)
                inner.push_back({c.x + (p.x - c.x) * 0.78f, c.y + (p.y - c.y) * 0.86f + h * 0.02f});
            fillPolygon(img, inner, verticalGradient(rgb(255, 255, 140), rgb(140, 255, 60), 0, float(h)));
            return img;
        },
        0.5, false));
    const double w = pointerHalfWidth, h = pointerHeight;
    shapes::quad(o.model, {}, {-w, 0, 0}, {w, 0, 0}, {w, h, 0}, {-w, h, 0}, m);
    shapes::quad(o.model, {}, {0, 0, -w}, {0, 0, w}, {0, h, w}, {0, h, -w}, m);
    return o;
}

// Whether a disc of `radius` round `centre` (x, z) meets a convex outline.
bool discMeets(const std::vector<Vec2>& outline, Vec2 centre, double radius) {
    const size_t n = outline.size();
    if (n < 3) return false;
    bool inside = true;
    double side = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % n];
        const double ex = b.x - a.x, ez = b.y - a.y;
        const double cross = ex * (centre.y - a.y) - ez * (centre.x - a.x);
        if (cross != 0) {
            if (side == 0)
                side = cross;
            else if ((cross > 0) != (side > 0))
                inside = false;
        }
        // Distance from the centre to the edge.
        const double length2 = ex * ex + ez * ez;
        double t = length2 > 0 ? ((centre.x - a.x) * ex + (centre.y - a.y) * ez) / length2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double dx = a.x + t * ex - centre.x, dz = a.y + t * ez - centre.y;
        if (dx * dx + dz * dz < radius * radius) return true;
    }
    return inside;
}

// The tip raised until the spinning arrow, from its tip to its top, touches
// no solid of the room: a pointer inside a table top or a shelf is half
// hidden, and one under a table top shows from nowhere but under the table.
Vec3 clearTip(const std::vector<Solid>& solids, Vec3 tip) {
    const Vec2 centre{tip.x, tip.z};
    const double reach = pointerHalfWidth + pointerClearance;
    for (int round = 0; round < 32; ++round) {
        double raiseTo = tip.y;
        for (const Solid& s : solids) {
            if (!discMeets(s.footprint, centre, reach)) continue;
            // The solid's span over the disc (its planes may slope).
            double top = -1e9, bottom = 1e9;
            for (const Vec2 d : {Vec2{-reach, -reach}, Vec2{reach, -reach}, Vec2{-reach, reach}, Vec2{reach, reach}}) {
                top = std::max(top, s.top.at(centre.x + d.x, centre.y + d.y));
                bottom = std::min(bottom, s.bottom.at(centre.x + d.x, centre.y + d.y));
            }
            if (bottom < tip.y + pointerHeight + pointerClearance && top + pointerClearance > tip.y)
                raiseTo = std::max(raiseTo, top + pointerClearance);
        }
        if (raiseTo <= tip.y) return tip;
        tip.y = raiseTo;
    }
    return tip;
}

}  // namespace

void describeTvWorld(World& world) {
    // The calls append to the world's list in this order, giving road, sky, heart, glow and stars.
    describeRoad(world);
    describeSky(world);
    describeHeart(world);
}

void describePointers(World& world) {
    struct Place {
        const char* name;
        Vec3 tip;
    };
    const Place places[] = {
        {names::lampPointer, {-37.5, podiumY + 12, -52.0}},
        {names::telephonePointer, {-37.6, podiumY + 16, -91.4}},
        {names::phoneNotePointers[0], {-30.2, bookcaseTop + 8, -121.9}},
        {names::phoneNotePointers[1], {62.6, pitY + 8, -107.1}},
        {names::phoneNotePointers[2], {217.6, floorY + 8, -243.4}},
        {names::radioPointer, {-15.0, 45.0, -124.0}},
        {names::bookPointer, {201.0, floorY + 30, -136.3}},
        {names::notebookPointer, {69.0, 20.0, -206.6}},
        {names::letterKeyPointers[0], {40.75, floorY + 8, -192.5}},
        {names::letterKeyPointers[1], {45.8, 12.09 + 8, -228.5}},
        {names::letterKeyPointers[2], {3.25, 29.0, -226.5}},
        {names::letterKeyPointers[3], {146.25, shoeboxTop + 8, -207.5}},
        // High enough to clear the low table in front of the glasses, seen
        // from the start.
        {names::glassPointer, {19.3, podiumY + 18, -99.4}},
        {names::televisionPointer, {142.6, sideboardTop + 8, -216.8}},
        {names::televisionJumpPointer, {86.6, pitY + 10, -121.5}},
        {names::cupPointer, {84.5, floorY + 10, -179.4}},
        {names::recordPointer, {205.1, 11.0 + 10, -61.2}},
    };
    const std::vector<Solid> solids = world.allSolids();
    for (const Place& p : places) world.add(pointer(p.name, clearTip(solids, p.tip + Vec3{0, pointerLift, 0})));
}
