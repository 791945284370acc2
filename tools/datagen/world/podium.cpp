// The podium (y 10): the tall bookcase along the left wall and its corner
// unit with the radio in its open bay, the arc lamp with its foot switch on a
// mat, the telephone with the delivered numbers pinned above it, the low table
// with the open and the standing book, two book fences, the pushable glasses,
// the bed, the desk and the stack of books with the letter L. Depends on
// describe.h, layout.h, objects.h, books.h, painters.h and the image toolkit.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/text.h"
#include "tools/datagen/world/books.h"
#include "tools/datagen/world/describe.h"
#include "tools/datagen/world/layout.h"
#include "tools/datagen/world/objects.h"
#include "tools/datagen/world/painters.h"

namespace {

using namespace layout;

Material oak(const std::string& id, uint32_t seed) {
    return paint::material(id, paint::wood(rgb(214, 170, 112), rgb(160, 112, 66), seed), 30);
}

Material whiteWood(const std::string& id, uint32_t seed) {
    return paint::material(id, paint::wood(rgb(246, 242, 232), rgb(222, 214, 196), seed, 0.6f), 30);
}

// Fills a shelf with upright books, spines towards +x of `frame`; the shelf
// runs along z from z0 to z1 at height y (all in the frame).
void fillShelf(ObjectBuilder& b, const Transform& frame, double z0, double z1, double y, double maxHeight, double depth,
               uint32_t seed) {
    double z = z0 + 0.3;
    int i = 0;
    while (true) {
        const double t = 1.8 + 1.7 * hashNoise(i, 1, seed);
        if (z + t > z1 - 0.3) break;
        const double h = maxHeight * (0.72 + 0.26 * hashNoise(i, 2, seed));
        const double d = depth * (0.82 + 0.16 * hashNoise(i, 3, seed));
        const auto& looks = bookLooks();
        const BookLook& look = looks[static_cast<size_t>(hashNoise(i, 4, seed) * looks.size()) % looks.size()];
        const BookPaint p = bookPaint(b, look, t, h, d, false);
        standingBook(b, frame * translation({-0.8, y, z}), p, t, h, d, Collide::None);
        z += t + (hashNoise(i, 5, seed) < 0.15 ? 0.6 : 0.05);
        ++i;
    }
}

void describeBookcases(World& world) {
    // The long unit along the left wall: open shelves facing +x.
    {
        WorldObject o = makeObject("furniture", "bookcase_wall", "bookcase_wall", {0, 0, 0}, 0, 1024);
        ObjectBuilder b(o);
        const int wood = b.material(oak("oak", 101));
        const int back = b.material(paint::material("back", paint::solid(rgb(200, 168, 120), 5, 0.05f), 30));
        const shapes::BoxPaint all = shapes::sameOnAllFaces(wood);
        const double x0 = roomLeft, x1 = bookcaseFrontX, z0 = cornerFrontZ, z1 = bookcaseFrontZ;
        // A carcass of pieces that meet without overlapping: the two ends and
        // the dividers stand the full height and depth, the boards and the back
        // lie between them. Where two pieces overlapped, their faces lay in
        // one plane (the uprights' fronts with the boards', their tops with
        // the top board's) and the picture flickered between the two.
        const double boards[] = {podiumY, 27.5, 42.0, 56.5, 66.0};
        const double thick[] = {4.5, 1.5, 1.5, 1.5, 2.0};
        const double uprights[][2] = {{z0, z0 + 2}, {-81.4, -79.4}, {-48.6, -46.6}, {z1 - 2, z1}};
        for (const auto& u : uprights) b.box({x0, podiumY, u[0]}, {x1, bookcaseTop, u[1]}, all, Collide::None);
        const double sections[][2] = {{z0 + 2, -81.4}, {-79.4, -48.6}, {-46.6, z1 - 2}};
        for (const auto& s : sections) {
            b.box({x0, boards[0] + thick[0], s[0]}, {x0 + 1.4, boards[4], s[1]}, shapes::sameOnAllFaces(back),
                  Collide::None);
            for (int k = 0; k < 5; ++k) {
                const double back0 = k == 0 || k == 4 ? x0 : x0 + 1.4;
                b.box({back0, boards[k], s[0]}, {x1, boards[k] + thick[k], s[1]}, all, Collide::None);
            }
        }
        // Books, spines out, on every shelf of every section.
        for (int k = 0; k < 4; ++k)
            for (int s = 0; s < 3; ++s)
                fillShelf(b, translation({x1, 0, 0}), sections[s][0], sections[s][1], boards[k] + thick[k],
                          boards[k + 1] - boards[k] - thick[k] - 0.6, x1 - x0 - 4, 200 + 10 * k + s);
        // The whole unit is one solid: the car meets its front and drives on its top.
        b.solid(rectangle(x0, x1, z0, z1), HeightPlane::flat(bookcaseTop), HeightPlane::flat(podiumY), Collide::Block);
        world.add(std::move(o));
    }
    // The corner unit across the back: shelves of books on the left, the radio's bay on the right.
    {
        WorldObject o = makeObject("furniture", "bookcase_corner", "bookcase_corner", {0, 0, 0}, 0, 1024);
        ObjectBuilder b(o);
        const int wood = b.material(oak("oak", 103));
        const int back = b.material(paint::material("back", paint::solid(rgb(200, 168, 120), 7, 0.05f), 30));
        const int door = b.material(paint::picture(
            "door",
            [](int w, int h) {
                Image img = paint::wood(rgb(214, 170, 112), rgb(160, 112, 66), 109)(w, h);
                strokeRoundedRect(img, {w * 0.06f, h * 0.08f, w * 0.94f, h * 0.92f}, 4, 3, rgb(150, 104, 60));
                fillCircle(img, {w * 0.85f, h * 0.5f}, std::min(w, h) * 0.05f, rgb(200, 180, 120));
                return img;
            },
            21.4 / 20.0));
        const shapes::BoxPaint all = shapes::sameOnAllFaces(wood);
        const double x0 = roomLeft, x1 = cornerRightX, z0 = cornerBackZ, z1 = cornerFrontZ;
        // The back is whole and the rest stands in front of it: the unit's back
        // faces the bed, and pieces reaching through the back put their faces
        // in its plane, where the two fought for every pixel.
        const double zb = z0 + 1.3;
        b.box({x0, podiumY, z0}, {x1, bookcaseTop, zb}, shapes::sameOnAllFaces(back), Collide::None);
        // Left section: shelves facing +z.
        const double boards[] = {podiumY, 27.5, 42.0, 56.5, 66.0};
        const double thick[] = {4.5, 1.5, 1.5, 1.5, 2.0};
        for (int k = 0; k < 5; ++k)
            b.box({x0, boards[k], zb}, {radioBayX0 - 2, boards[k] + thick[k], z1}, all, Collide::None);
        b.box({radioBayX0 - 2, podiumY, zb}, {radioBayX0, bookcaseTop, z1}, all, Collide::None);  // divider
        b.box({radioBayX1, podiumY, zb}, {x1, bookcaseTop, z1}, all, Collide::None);              // right side
        for (int k = 0; k < 4; ++k)
            fillShelf(b, translation({radioBayX0 - 2, 0, z1}) * rotationY(-90), 0.3, radioBayX0 - 2 - x0 - 0.3,
                      boards[k] + thick[k], boards[k + 1] - boards[k] - thick[k] - 0.6, 22, 300 + k);
        // The bay: a cupboard below, the radio's shelf at its top, a small shelf above.
        shapes::BoxPaint cupboard = all;
        cupboard.front = door;
        b.box({radioBayX0, podiumY, zb}, {radioBayX1, radioShelfY, z1}, cupboard, Collide::None);
        b.box({radioBayX0, radioBayTop, zb}, {radioBayX1, radioBayTop + 1.5, z1}, all, Collide::None);
        b.box({radioBayX0, 66.0, zb}, {radioBayX1, bookcaseTop, z1}, all, Collide::None);
        // Solids: the left section, the cupboard (its top is the radio's shelf),
        // the right side, the bay's back, and the bay's roof the car can pass under.
        b.solid(rectangle(x0, radioBayX0, z0, z1), HeightPlane::flat(bookcaseTop), HeightPlane::flat(podiumY),
                Collide::Block);
        b.solid(rectangle(radioBayX0, radioBayX1, z0, z1), HeightPlane::flat(radioShelfY), HeightPlane::flat(podiumY),
                Collide::Block);
        b.solid(rectangle(radioBayX1, x1, z0, z1), HeightPlane::flat(bookcaseTop), HeightPlane::flat(podiumY),
                Collide::Block);
        // The bay's back is the unit's back panel, the whole height up to the
        // top (a solid ending at the small shelf left a slot behind the bay's
        // roof, which the car could drop into from the top of the bookcase).
        b.solid(rectangle(radioBayX0, radioBayX1, z0, z0 + 1.3), HeightPlane::flat(bookcaseTop),
                HeightPlane::flat(radioShelfY), Collide::Block);
        b.solid(rectangle(radioBayX0, radioBayX1, z0 + 1.3, z1), HeightPlane::flat(bookcaseTop),
                HeightPlane::flat(radioBayTop), Collide::Overhang);
        world.add(std::move(o));
    }
}

// The radio: a wooden cabinet radio facing +z on the bay's shelf, its tuning
// scale on the top running from front to back (the pointer slides along z
// while tuning), the knob on the front turning about z.
constexpr double radioX0 = -22.1, radioX1 = -7.9, radioZ0 = -138.6, radioZ1 = -129.1, radioTop = 43.0;
constexpr double pointerX = -18.9, pointerZ = -133.9;  // the pointer's start (dial position 0)

Painter radioTopPicture() {
    return [](int w, int h) {
        Image img = paint::wood(rgb(150, 92, 50), rgb(100, 58, 30), 401)(w, h);
        // The scale window: across the top from front (image bottom) to back.
        const float sx0 = w * 0.08f, sx1 = w * 0.42f;
        fillRoundedRect(img, {sx0, h * 0.04f, sx1, h * 0.96f}, 6, rgb(245, 232, 190));
        strokeRoundedRect(img, {sx0, h * 0.04f, sx1, h * 0.96f}, 6, 3, rgb(200, 170, 100));
        // The pointer travels 8 units round its start; the image spans the
        // radio's depth (9.5 units) from its back (top) to its front (bottom).
        const double depth = radioZ1 - radioZ0;
        auto rowOf = [&](double z) { return static_cast<float>((z - radioZ0) / depth * h); };
        TextStyle ticks;
        ticks.face = FontFace::Sans;
        ticks.size = h * 0.045f;
        ticks.color = rgb(60, 40, 30);
        for (int k = -4; k <= 4; ++k) {
            const float y = rowOf(pointerZ + k);
            fillRect(img, {sx0 + 4, y - 0.8f, sx0 + (k % 2 ? 12.0f : 22.0f), y + 0.8f}, rgb(60, 40, 30));
            drawText(img, std::to_string(94 + 2 * k), sx0 + 26, y + ticks.size * 0.35f, ticks);
        }
        // The station: where the pointer stands when the dial is at -180.
        const float station = rowOf(pointerZ + 3.6);
        fillRect(img, {sx0 + 2, station - 2.5f, sx1 - 2, station + 2.5f}, rgb(220, 60, 40, 0.85f));
        TextStyle name = ticks;
        name.face = FontFace::SansBold;
        name.color = rgb(200, 40, 30);
        drawText(img, "ROOM FM", sx0 + w * 0.12f, station - 4, name);
        // A brand plate and two buttons on the rest of the top.
        TextStyle brand;
        brand.face = FontFace::SerifBold;
        brand.size = h * 0.09f;
        brand.color = rgb(235, 205, 140);
        brand.align = Align::Centre;
        drawText(img, "Melodia", w * 0.72f, h * 0.3f, brand);
        for (int k = 0; k < 2; ++k) fillCircle(img, {w * (0.62f + 0.2f * k), h * 0.7f}, w * 0.05f, rgb(235, 225, 205));
        return img;
    };
}

Painter radioFront() {
    return [](int w, int h) {
        Image img = paint::wood(rgb(150, 92, 50), rgb(100, 58, 30), 403)(w, h);
        // Speaker cloth behind a wooden grille on the left, the knob's plate on the right.
        const Rect cloth{w * 0.06f, h * 0.14f, w * 0.62f, h * 0.86f};
        fillRoundedRect(img, cloth, 10, rgb(200, 180, 140));
        for (int k = 1; k < 8; ++k) {
            const float x = cloth.x0 + (cloth.x1 - cloth.x0) * k / 8;
            fillRect(img, {x - 1.5f, cloth.y0, x + 1.5f, cloth.y1}, rgb(120, 72, 38));
        }
        strokeRoundedRect(img, cloth, 10, 3, rgb(90, 52, 26));
        strokeCircle(img, {w * 0.8f, h * 0.5f}, h * 0.28f, 3, rgb(220, 190, 120));
        return img;
    };
}

void describeRadio(World& world) {
    WorldObject o = makeObject("radio", "radio_1a", completeMap("radio_1a"), {0, 0, 0}, 0, 512);
    ObjectBuilder b(o);
    const int wood = b.material(paint::material("wood", paint::wood(rgb(150, 92, 50), rgb(100, 58, 30), 405), 12));
    Material topMaterial =
        paint::lettered(paint::picture("top", radioTopPicture(), (radioX1 - radioX0) / (radioZ1 - radioZ0)));
    Material frontMaterial = paint::picture("front", radioFront(), (radioX1 - radioX0) / (radioTop - radioShelfY));
    topMaterial.span = frontMaterial.span = 2;  // the scale must stay readable in the close-up
    const int top = b.material(topMaterial);
    const int front = b.material(frontMaterial);
    shapes::BoxPaint p = shapes::sameOnAllFaces(wood);
    p.top = top;
    p.front = front;
    b.box({radioX0, radioShelfY, radioZ0}, {radioX1, radioTop, radioZ1}, p, Collide::Block);
    // Little feet under it and an aerial on the back.
    const int chrome = b.material(paint::material("chrome", paint::chrome(407), 4, false));
    // The aerial leans back and towards the middle of the bay, below the small
    // shelf over the radio (at full length it ran through that shelf and the
    // bay's side).
    shapes::tube(o.model, {},
                 {{-9.5, radioTop, -137.5}, {-9.8, radioTop + 7, -138.0}, {-10.4, radioTop + 11.5, -138.4}}, 0.2, 6,
                 chrome);
    world.add(std::move(o));

    // The tuning knob: a ridged cylinder whose axis is z, with a white mark.
    WorldObject dial = makeObject("radio", "radio_1a_chooser", names::radioDial, {-11.6, 37.5, radioZ1}, 0, 128);
    ObjectBuilder d(dial);
    const int knob = d.material(paint::picture(
        "knob",
        [](int w, int h) {
            Image img = paint::plastic(rgb(60, 45, 35), 409)(w, h);
            for (int k = 0; k < 24; ++k)
                fillRect(img, {w * k / 24.0f, 0, w * k / 24.0f + 2, float(h)}, rgb(40, 30, 24));
            return img;
        },
        1.0));
    const int face = d.material(paint::picture(
        "face",
        [](int w, int h) {
            Image img = paint::plastic(rgb(230, 215, 185), 411)(w, h);
            fillRect(img, {w * 0.46f, h * 0.05f, w * 0.54f, h * 0.5f}, rgb(180, 40, 30));
            return img;
        },
        1.0));
    // It stands out from the radio's front over the shelf: a solid, as the
    // radio is (turning about its own axis, it keeps its footprint), short
    // enough to stay clear of the radio's cube in front of it.
    shapes::cylinder(dial.model, rotationX(90), 2.2, 0, 0.55, 24, knob, face, knob, false);
    d.solid(rectangle(-2.2, 2.2, 0, 0.55), HeightPlane::flat(2.2), HeightPlane::flat(-2.2), Collide::Block);
    world.add(std::move(dial));

    // The pointer: a red needle lying across the scale window.
    WorldObject needle =
        makeObject("radio", "radio_1a_pointer", names::radioNeedle, {pointerX, radioTop, pointerZ}, 0, 64);
    ObjectBuilder n(needle);
    const int red = n.material(paint::material("needle", paint::plastic(rgb(220, 30, 25), 413), 4, false));
    n.box({-2.0, 0.02, -0.12}, {2.0, 0.35, 0.12}, shapes::sameOnAllFaces(red), Collide::None);
    world.add(std::move(needle));
}

// The arc lamp: a heavy round foot, a pole arching over to the shade that
// hangs where the game's light is, its foot switch on a mat in front.
void describeLamp(World& world) {
    const Vec3 head{-33.7, 50.0, -54.5};
    const Vec3 foot{-40.2, podiumY, -37.7};
    WorldObject o = makeObject("lamp", "standing_lamp", "standing_lamp", {0, 0, 0}, 0, 256);
    ObjectBuilder b(o);
    const int metal = b.material(paint::material("brass", paint::metal(rgb(200, 170, 90), 501), 10));
    const int shade =
        b.material(paint::material("shade", paint::fabric(rgb(245, 225, 170), rgb(230, 205, 150), 503, 30), 10));
    const int dark = b.material(paint::material("base", paint::metal(rgb(70, 70, 75), 505), 10));
    b.cylinder(foot, 4.5, 1.2, 24, dark, dark, dark, Collide::Block);
    b.cylinder(foot + Vec3{0, 1.2, 0}, 0.6, 43.0, 10, metal, metal, metal, Collide::Block);
    std::vector<Vec3> arc;
    for (int k = 0; k <= 12; ++k) {
        const double t = k / 12.0;
        const Vec3 p0 = foot + Vec3{0, 44.0, 0}, p1 = foot + Vec3{0, 60, -6}, p2 = head + Vec3{0, 10, 2},
                   p3 = head + Vec3{0, 3.0, 0};
        const double u = 1 - t;
        arc.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    shapes::tube(o.model, {}, arc, 0.6, 8, metal);
    // The shade: a cone open underneath, brighter inside.
    shapes::lathe(o.model, translation(head), {{5.0, -2.5}, {3.8, 0.5}, {2.2, 3.0}, {0.6, 3.6}}, 24, shade);
    shapes::lathe(o.model, translation(head), {{0.6, 3.5}, {2.1, 2.9}, {3.7, 0.4}, {4.9, -2.5}}, 24, shade);
    world.add(std::move(o));

    // The bulb's glow under the shade (added on top of what is behind it).
    WorldObject glow = makeObject("lamp", "lamp_glow", "lamp_glow", head, 0, 128, LevelGroup::Glowing);
    const int light = glow.model.use(paint::picture(
        "glow",
        [](int w, int h) {
            Image img = makeImage(w, h, rgb(0, 0, 0));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Brightest at the sphere's lower pole, where the bulb shines out of the shade.
                    const float v = 1.0f - static_cast<float>(y) / h;
                    const float k = std::pow(std::max(0.0f, 1.0f - v * 1.6f), 2.0f);
                    setPixel(img, x, y,
                             rgb(static_cast<int>(255 * k), static_cast<int>(215 * k), static_cast<int>(120 * k)));
                }
            return img;
        },
        1.0, false));
    shapes::ellipsoid(glow.model, translation({0, 0.5, 0}), {2.8, 2.4, 2.8}, 8, 16, light);
    world.add(std::move(glow));

    // The mat the foot switch lies on: a flat centre and bevelled edges, so
    // the car rolls onto it; its top (10.3) is what the lamp's trigger wants.
    WorldObject mat = makeObject("lamp", "lamp_mat", "lamp_mat", {0, 0, 0}, 0, 256);
    ObjectBuilder m(mat);
    const int rug = m.material(paint::material("rug", paint::fabric(rgb(60, 110, 90), rgb(80, 140, 110), 507, 40), 12));
    const double mx0 = -41.8, mx1 = -30.2, mz0 = -56.8, mz1 = -47.2, bevel = 1.2, top = podiumY + 0.3;
    const double ix0 = mx0 + bevel, ix1 = mx1 - bevel, iz0 = mz0 + bevel, iz1 = mz1 - bevel;
    const HeightPlane flatTop = HeightPlane::flat(top), base = HeightPlane::flat(podiumY);
    m.slab(rectangle(ix0, ix1, iz0, iz1), flatTop, base, rug, rug, rug, Collide::Block, false);
    // Each edge slopes down outwards; each corner is two triangles, one on each edge's slope.
    const HeightPlane west = HeightPlane::through({mx0, podiumY, 0}, {ix0, top, 0}, {ix0, top, 1});
    const HeightPlane east = HeightPlane::through({mx1, podiumY, 0}, {ix1, top, 0}, {ix1, top, 1});
    const HeightPlane north = HeightPlane::through({0, podiumY, mz0}, {0, top, iz0}, {1, top, iz0});
    const HeightPlane south = HeightPlane::through({0, podiumY, mz1}, {0, top, iz1}, {1, top, iz1});
    auto tri = [](Vec2 a, Vec2 b, Vec2 c) {
        std::vector<Vec2> t{a, b, c};
        if (polygon::signedArea(t) > 0) std::swap(t[1], t[2]);
        return t;
    };
    m.slab(rectangle(mx0, ix0, iz0, iz1), west, base, rug, rug, rug, Collide::Block, false);
    m.slab(rectangle(ix1, mx1, iz0, iz1), east, base, rug, rug, rug, Collide::Block, false);
    m.slab(rectangle(ix0, ix1, mz0, iz0), north, base, rug, rug, rug, Collide::Block, false);
    m.slab(rectangle(ix0, ix1, iz1, mz1), south, base, rug, rug, rug, Collide::Block, false);
    const struct {
        double cx, cz, ix, iz;
        const HeightPlane* xPlane;
        const HeightPlane* zPlane;
    } corners[] = {{mx0, mz0, ix0, iz0, &west, &north},
                   {mx1, mz0, ix1, iz0, &east, &north},
                   {mx0, mz1, ix0, iz1, &west, &south},
                   {mx1, mz1, ix1, iz1, &east, &south}};
    for (const auto& c : corners) {
        m.slab(tri({c.cx, c.cz}, {c.cx, c.iz}, {c.ix, c.iz}), *c.xPlane, base, rug, rug, rug, Collide::Block, false);
        m.slab(tri({c.cx, c.cz}, {c.ix, c.cz}, {c.ix, c.iz}), *c.zPlane, base, rug, rug, rug, Collide::Block, false);
    }
    world.add(std::move(mat));

    // The foot switch: a flat round button on its cable, where the trigger is.
    WorldObject button = makeObject("lamp", "lamp_switch", "lamp_switch", {-37.5, top, -52.0}, 0, 128);
    ObjectBuilder s(button);
    const int cream = s.material(paint::material("cream", paint::plastic(rgb(245, 240, 225), 509), 4, false));
    const int cap = s.material(paint::picture(
        "cap",
        [](int w, int h) {
            Image img = paint::plastic(rgb(200, 40, 35), 511)(w, h);
            fillCircle(img, {w * 0.5f, h * 0.5f}, w * 0.12f, rgb(245, 240, 225));
            return img;
        },
        1.0));
    shapes::cylinder(button.model, {}, 1.6, 0, 0.5, 20, cream, cream, cream, false);
    shapes::cylinder(button.model, translation({0, 0.5, 0}), 1.0, 0, 0.25, 20, cap, cap, cap, false);
    // The cable lies on the mat, follows its bevel down and runs over the
    // carpet into the lamp's foot (lower, it sank into the mat; higher, it
    // floated over the carpet).
    const double cableY = 0.25, carpetY = podiumY - top + 0.25;
    shapes::tube(
        button.model, {},
        {{-1.5, cableY, -0.2}, {-2.4, cableY, 3.0}, {-2.45, cableY, 3.6}, {-2.5, carpetY, 4.8}, {-2.6, carpetY, 13.0}},
        0.25, 6, cream);
    world.add(std::move(button));
}

// The telephone stands with its back to the bookcase, its body 0.8 off it
// (the handset reaches further back): the slot of 4.3 once left between them
// took a car's nose and held it.
constexpr Vec3 telephoneAt{bookcaseFrontX + 5.0, podiumY, -91.4};

// The telephone: an old red dial telephone facing the room (+x).
void describeTelephone(World& world) {
    WorldObject o = makeObject("phone", "telephone", "telephone", telephoneAt, 90, 256);
    ObjectBuilder b(o);
    const int red = b.material(paint::material("red", paint::plastic(rgb(200, 35, 30), 601), 8));
    const int dial = b.material(paint::lettered(paint::picture(
        "dial",
        [](int w, int h) {
            Image img = paint::plastic(rgb(240, 235, 220), 603)(w, h);
            TextStyle digits;
            digits.face = FontFace::SansBold;
            digits.size = h * 0.11f;
            digits.color = rgb(40, 40, 40);
            digits.align = Align::Centre;
            for (int k = 0; k < 10; ++k) {
                const float a = static_cast<float>((k * 28 + 50) * 3.14159 / 180);
                const Point c{w * 0.5f + std::cos(a) * w * 0.34f, h * 0.5f + std::sin(a) * h * 0.34f};
                strokeCircle(img, c, w * 0.07f, 2, rgb(120, 120, 120));
                drawText(img, std::to_string((k + 1) % 10), c.x, c.y + digits.size * 0.35f, digits);
            }
            fillCircle(img, {w * 0.5f, h * 0.5f}, w * 0.14f, rgb(200, 35, 30));
            return img;
        },
        1.0)));
    // Body: a rounded block wider at the foot; the dial on its sloping front.
    b.slab({{-5.5, 4.2}, {5.5, 4.2}, {5.5, -4.2}, {-5.5, -4.2}}, HeightPlane::flat(5.5), HeightPlane::flat(0), red, red,
           red, Collide::None);
    shapes::lathe(o.model, translation({0, 5.5, 0}) * scaling(1.2, 1, 0.9),
                  {{4.4, 0}, {4.0, 1.6}, {2.8, 2.6}, {0.0, 2.9}}, 20, red);
    shapes::cylinder(o.model, translation({0, 3.2, 4.3}) * rotationX(90), 2.6, 0, 0.4, 24, red, dial, red, false);
    // The handset on its cradle: two cups and the grip between them.
    shapes::ellipsoid(o.model, translation({-4.0, 9.0, 0}), {1.6, 1.2, 1.9}, 6, 12, red);
    shapes::ellipsoid(o.model, translation({4.0, 9.0, 0}), {1.6, 1.2, 1.9}, 6, 12, red);
    shapes::tube(o.model, {}, {{-4.0, 9.6, 0}, {-2.0, 10.6, 0}, {2.0, 10.6, 0}, {4.0, 9.6, 0}}, 0.9, 10, red);
    // The body, the dial on its front and the handset's cups, which reach a
    // little past the body's sides.
    b.solid(rectangle(-5.5, 5.5, -4.2, 4.2), HeightPlane::flat(11.5), HeightPlane::flat(0), Collide::Block);
    b.solid(rectangle(-2.6, 2.6, 4.2, 4.7), HeightPlane::flat(5.8), HeightPlane::flat(0.6), Collide::Block);
    for (double side : {-4.0, 4.0}) {
        std::vector<Vec2> cup;  // the cup's drawn equator
        for (int j = 0; j < 12; ++j)
            cup.push_back({side + 1.6 * std::sin(2 * pi * j / 12), 1.9 * std::cos(2 * pi * j / 12)});
        b.solid(cup, HeightPlane::flat(10.2), HeightPlane::flat(7.8), Collide::Block);
    }
    world.add(std::move(o));
    // The cord, an object of its own (the car rolls over it, and only over
    // it): it leaves the body at its foot and lies on the carpet.
    WorldObject cord = makeObject("phone", "telephone_cord", "telephone_cord", telephoneAt, 90, 64);
    const int cordBlack = cord.model.use(paint::material("cord", paint::plastic(rgb(30, 30, 30), 605), 4));
    shapes::tube(cord.model, {}, {{-5.0, 0.3, 0}, {-8.0, 0.3, 1.0}, {-10.0, 0.3, -2.0}, {-12.0, 0.3, 1.5}}, 0.3, 6,
                 cordBlack);
    world.add(std::move(cord));

    // The delivered numbers, pinned to the bookcase above the telephone.
    for (int k = 1; k <= 3; ++k)
        world.add(phoneNote(k, true, {bookcaseFrontX + 0.15, 30.0, -84.0 - 7.8 * (k - 1)}, 90));
}

// The low table near the lamp: its top darkens with the room; the open book
// and a standing book on it do too.
void describeTable(World& world) {
    const double x0 = 6.1, x1 = 22.7, z0 = -74.1, z1 = -53.3, top = 24.0;
    WorldObject o = makeObject("furniture", "table_2", names::table, {0, 0, 0}, 0, 512);
    ObjectBuilder b(o);
    const int wood = b.material(paint::material("top", paint::wood(rgb(230, 190, 130), rgb(180, 130, 80), 701), 20));
    const int leg =
        b.material(paint::material("leg", paint::wood(rgb(210, 170, 110), rgb(160, 115, 70), 703, 1, true), 20));
    b.box({x0, top - 2, z0}, {x1, top, z1}, shapes::topAndSides(wood, leg, leg), Collide::Overhang);
    for (double x : {x0 + 0.5, x1 - 2.1})
        for (double z : {z0 + 0.5, z1 - 2.1})
            b.box({x, podiumY, z}, {x + 1.6, top - 2, z + 1.6}, shapes::sameOnAllFaces(leg), Collide::Block);
    o.alternatives.push_back({names::tableDark, paint::darkened});
    world.add(std::move(o));

    // The open book: two page blocks in a cover, lying open towards the room.
    WorldObject open = makeObject("books", "book_open_1", names::openBook, {14.6, top, -62.5}, 15, 512);
    ObjectBuilder ob(open);
    const int cover = ob.material(paint::material("cover", paint::fabric(rgb(40, 90, 150), rgb(30, 70, 120), 705), 10));
    const int edges = ob.material(paint::material("edges", paint::pageEdges(707), 6));
    for (int side = 0; side < 2; ++side) {
        const int pageMaterial = ob.material(paint::lettered(paint::picture(
            side ? "right page" : "left page",
            [side](int w, int h) {
                Image img = paint::paper(rgb(248, 244, 230), 709 + side, false)(w, h);
                TextStyle text;
                text.face = FontFace::Serif;
                text.size = h * 0.055f;
                text.color = rgb(50, 45, 40);
                const char* lines[2][9] = {
                    {"Once upon a time", "a little car", "lived in a big", "room. Every day", "it drove round",
                     "the table legs", "and under the", "bed, and dreamed", "of the stars."},
                    {"One night the", "television was", "switched on, and", "behind its glass", "the car saw a",
                     "road to a bright", "red heart ...", "", "            17"}};
                for (int i = 0; i < 9; ++i) drawText(img, lines[side][i], w * 0.1f, h * (0.12f + 0.095f * i), text);
                if (side == 0) {
                    fillCircle(img, {w * 0.72f, h * 0.86f}, h * 0.07f, rgb(220, 60, 50));
                    fillRect(img, {w * 0.55f, h * 0.9f, w * 0.9f, h * 0.93f}, rgb(90, 90, 100));
                }
                return img;
            },
            9.0 / 12.0)));
        const double sx = side ? 0.2 : -9.2;
        shapes::box(open.model, translation({sx, 0.25, -6}), {0, 0, 0}, {9.0, 1.1, 12},
                    shapes::BoxPaint{pageMaterial, cover, edges, edges, edges, edges});
    }
    ob.box({-9.6, 0, -6.3}, {9.6, 0.25, 6.3}, shapes::sameOnAllFaces(cover), Collide::Block);
    open.alternatives.push_back({names::openBookDark, paint::darkened});
    world.add(std::move(open));

    // The standing book: upright along the table's back edge, its spine to the
    // room, clear of the open book (it used to stand with a corner in it).
    WorldObject standing = makeObject("books", "book_standing_8", names::standingBook, {21.9, top, -73.7}, 0, 512);
    ObjectBuilder sb(standing);
    const BookLook look{"The Lamp and the Moon", rgb(230, 190, 60), rgb(60, 40, 80)};
    standingBook(sb, {}, bookPaint(sb, look, 2.2, 13.0, 9.5), 2.2, 13.0, 9.5, Collide::Block);
    standing.alternatives.push_back({names::standingBookDark, paint::darkened});
    world.add(std::move(standing));
}

// A fence of books standing side by side along a line (in its own frame
// along +z, spines to +x).
void describeBookFence(World& world, int number, Vec3 position, double rotationY, int count, uint32_t seed) {
    const std::string name = "book_fence_" + std::to_string(number);
    WorldObject o = makeObject("books", name, names::bookFences[number - 1], position, rotationY, 512);
    ObjectBuilder b(o);
    double z = 0;
    for (int i = 0; i < count; ++i) {
        const double t = 2.2 + 0.8 * hashNoise(i, 1, seed), h = 12 + 3 * hashNoise(i, 2, seed);
        const BookLook& look = bookLooks()[(i * 5 + seed) % bookLooks().size()];
        standingBook(b, translation({0, 0, z}), bookPaint(b, look, t, h, 3.0, false), t, h, 3.0, Collide::Block);
        z += t + 0.05;
    }
    o.alternatives.push_back({names::bookFencesDark[number - 1], paint::darkened});
    world.add(std::move(o));
}

// The drinking glasses: clear tumblers with a little water, wide enough to be
// pushed in small steps (their push box is their model's bounds).
void describeGlasses(World& world) {
    const Vec3 places[] = {{19.3, podiumY, -99.4}, {18.6, podiumY, -86.9}, {15.9, podiumY, -115.2}};
    for (const Vec3& at : places) {
        WorldObject o = makeObject("glass", "glas", names::glass, at, 0, 128, LevelGroup::Transparent);
        const int glass =
            o.model.use(paint::material("glass", paint::glass(rgb(200, 225, 240), 0.28f, 801), 10, false));
        const int water = o.model.use(paint::material("water", paint::glass(rgb(140, 190, 230), 0.4f, 803), 10, false));
        shapes::lathe(o.model, {}, {{0, 0.5}, {3.3, 0.5}, {3.6, 9.0}, {3.35, 9.0}, {3.1, 1.0}, {0, 1.0}}, 24, glass);
        shapes::lathe(o.model, {}, {{0, 1.02}, {3.1, 1.02}, {3.3, 5.0}, {0, 5.0}}, 24, water);
        world.add(std::move(o));
    }
}

void describeBedAndDesk(World& world) {
    {
        // Its side meets the desk's drawers: the slot of 3 once between them
        // held a car that came down off the bed into it, its nose against the
        // drawers and its rear still up on the bed, where it cannot reverse.
        const double x0 = roomLeft, x1 = deskX0, z0 = -261.9, z1 = -152.4;
        WorldObject o = makeObject("furniture", "bed", "bed", {0, 0, 0}, 0, 1024);
        ObjectBuilder b(o);
        const int frame = b.material(whiteWood("frame", 901));
        const int sheet = b.material(paint::material(
            "duvet",
            [](int w, int h) {
                Image img = paint::fabric(rgb(120, 170, 220), rgb(100, 150, 205), 903, 60)(w, h);
                for (int k = 0; k < 6; ++k)
                    for (int j = 0; j < 6; ++j) {
                        const Point c{w * (k + 0.5f) / 6, h * (j + 0.5f) / 6};
                        std::vector<Point> star;
                        for (int i = 0; i < 10; ++i) {
                            const float r = (i % 2 ? 0.4f : 1.0f) * w * 0.03f;
                            const float a = i * 3.14159f / 5 - 3.14159f / 2 + (k + j) * 0.3f;
                            star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
                        }
                        fillPolygon(img, star, rgb(250, 235, 150));
                    }
                return img;
            },
            40));
        const int pillowM =
            b.material(paint::material("pillow", paint::fabric(rgb(250, 250, 245), rgb(235, 235, 230), 905, 40), 20));
        // The frame and the duvet lie between the headboard and the footboard,
        // so no two of them share a side's plane.
        b.box({x0, podiumY, z0 + 2.5}, {x1, 22, z1 - 2.5}, shapes::sameOnAllFaces(frame), Collide::Block);
        b.box({x0 + 0.5, 22, z0 + 2.5}, {x1 - 0.5, 31, z1 - 2.5}, shapes::sameOnAllFaces(sheet), Collide::Block);
        b.box({x0, podiumY, z0}, {x1, 52, z0 + 2.5}, shapes::sameOnAllFaces(frame), Collide::Block);  // headboard
        b.box({x0, podiumY, z1 - 2.5}, {x1, 36, z1}, shapes::sameOnAllFaces(frame), Collide::Block);  // footboard
        shapes::ellipsoid(o.model, translation({(x0 + x1) / 2, 33.5, z0 + 12}), {14, 3.2, 8}, 8, 16, pillowM);
        world.add(std::move(o));
    }
    {
        const double x0 = deskX0, x1 = 22.1, z0 = -261.9, z1 = -238.7, top = 46.5;
        WorldObject o = makeObject("furniture", "desk", "desk", {0, 0, 0}, 0, 512);
        ObjectBuilder b(o);
        const int wood = b.material(whiteWood("desk", 911));
        const int drawers = b.material(paint::picture(
            "drawers",
            [](int w, int h) {
                Image img = paint::wood(rgb(246, 242, 232), rgb(222, 214, 196), 913, 0.6f)(w, h);
                for (int k = 0; k < 3; ++k) {
                    const float y0 = h * (0.04f + 0.32f * k), y1 = y0 + h * 0.29f;
                    strokeRoundedRect(img, {w * 0.06f, y0, w * 0.94f, y1}, 3, 2.5f, rgb(190, 180, 160));
                    fillRoundedRect(img, {w * 0.38f, (y0 + y1) / 2 - 3, w * 0.62f, (y0 + y1) / 2 + 3}, 3,
                                    rgb(120, 160, 200));
                }
                return img;
            },
            13.0 / 36.0));
        b.box({x0, top - 2.5, z0}, {x1, top, z1}, shapes::sameOnAllFaces(wood), Collide::Overhang);
        shapes::BoxPaint unit = shapes::sameOnAllFaces(wood);
        unit.front = drawers;
        b.box({x0, podiumY, z0}, {x0 + 13, top - 2.5, z1}, unit, Collide::Block);
        b.box({x1 - 2, podiumY, z1 - 2}, {x1, top - 2.5, z1}, shapes::sameOnAllFaces(wood), Collide::Block);
        b.box({x1 - 2, podiumY, z0}, {x1, top - 2.5, z0 + 2}, shapes::sameOnAllFaces(wood), Collide::Block);
        // On the desk: a pencil pot, a globe, a small pile of books.
        const int pot = b.material(paint::material("pot", paint::plastic(rgb(60, 140, 200), 915), 6));
        const int pencils[3] = {b.material(paint::material("p1", paint::plastic(rgb(230, 60, 50), 917), 4)),
                                b.material(paint::material("p2", paint::plastic(rgb(250, 200, 40), 919), 4)),
                                b.material(paint::material("p3", paint::plastic(rgb(70, 170, 80), 921), 4))};
        shapes::cylinder(o.model, translation({12, top, -246}), 2.4, 0, 6, 16, pot, pot, pot, false);
        for (int k = 0; k < 3; ++k)
            shapes::tube(o.model, {}, {{11.0 + k, top + 1, -246.5 + k * 0.6}, {10.4 + k * 1.3, top + 10, -247.0 + k}},
                         0.3, 6, pencils[k]);
        const int globe = b.material(paint::picture(
            "globe",
            [](int w, int h) {
                Image img = makeImage(w, h, rgb(60, 120, 200));
                for (int k = 0; k < 9; ++k)
                    fillEllipse(img, {w * hashNoise(k, 1, 923), h * (0.25f + 0.5f * hashNoise(k, 2, 923))},
                                w * (0.05f + 0.06f * hashNoise(k, 3, 923)), h * (0.06f + 0.08f * hashNoise(k, 4, 923)),
                                rgb(110, 170, 80));
                return img;
            },
            2.0));
        const int brass = b.material(paint::material("brass", paint::metal(rgb(200, 170, 90), 925), 6));
        shapes::cylinder(o.model, translation({-5, top, -252}), 3.0, 0, 1.0, 16, brass, brass, brass, false);
        shapes::tube(o.model, {}, {{-5, top + 1, -252}, {-5, top + 4, -252}}, 0.4, 6, brass);
        shapes::ellipsoid(o.model, translation({-5, top + 10, -252}), {6, 6, 6}, 12, 20, globe);
        world.add(std::move(o));
    }
}

// The stack of books next to the desk, the letter L's place; its toy-block
// ramp is with the other ramps.
void describeStackL(World& world) {
    WorldObject o = makeObject("books", "stack_l", "stack_l", {0, 0, 0}, 0, 512);
    ObjectBuilder b(o);
    const double x0 = -3.1, x1 = 11.7, z0 = -234.6, z1 = -218.3, t = 11.0 / 3;
    for (int k = 0; k < 3; ++k) {
        const BookLook& look = bookLooks()[(k * 4 + 2) % bookLooks().size()];
        const BookPaint p = bookPaint(b, look, t, z1 - z0, x1 - x0);
        lyingBook(b, translation({x1, podiumY + t * k, z0}), p, t, z1 - z0, x1 - x0, Collide::Block);
    }
    world.add(std::move(o));
}

void describeNoteOne(World& world) { world.add(phoneNote(1, false, {-30.2, bookcaseTop, -121.9}, 12)); }

}  // namespace

void describePodium(World& world) {
    describeBookcases(world);
    describeRadio(world);
    describeLamp(world);
    describeTelephone(world);
    describeTable(world);
    describeBookFence(world, 1, {-25.8, podiumY, -106.9}, -90, 7, 3);
    // The second fence stands along the podium's edge well behind the
    // glasses: a glass pushed towards the edge, straight or at up to 45
    // degrees, falls off before it reaches the books (the push only asks
    // whether the glass still stands on something, so it would slide on
    // through them).
    describeBookFence(world, 2, {23.5, podiumY, -156.3}, 0, 9, 7);
    describeGlasses(world);
    describeBedAndDesk(world);
    describeStackL(world);
    describeNoteOne(world);
}
