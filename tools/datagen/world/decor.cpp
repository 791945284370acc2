// What makes the room a child's room without being part of a task: posters on
// the walls, a rug on the floor, a toy box with a ball and letter blocks, the
// record player's clear lid, a jar of marbles on the desk. Small things lie
// flat or stand where no route passes; the blocks and the toy box are solids.
// Depends on describe.h, layout.h, objects.h, painters.h and the image toolkit.
#include <cmath>
#include <string>

#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/text.h"
#include "tools/datagen/world/describe.h"
#include "tools/datagen/world/layout.h"
#include "tools/datagen/world/objects.h"
#include "tools/datagen/world/painters.h"

namespace {

using namespace layout;

Painter rocketPoster() {
    return [](int w, int h) {
        Image img = makeImage(w, h);
        fill(img, verticalGradient(rgb(20, 25, 70), rgb(70, 40, 120), 0, float(h)));
        for (int k = 0; k < 50; ++k)
            fillCircle(img, {w * hashNoise(k, 1, 3001), h * hashNoise(k, 2, 3001)}, 1 + 1.5f * hashNoise(k, 3, 3001),
                       rgb(255, 250, 220));
        fillCircle(img, {w * 0.78f, h * 0.2f}, w * 0.12f, rgb(240, 220, 160));
        fillCircle(img, {w * 0.74f, h * 0.17f}, w * 0.03f, rgb(210, 190, 130));
        // The rocket: a body, a nose, fins, a window and a flame.
        const float cx = w * 0.42f;
        fillRoundedRect(img, {cx - w * 0.09f, h * 0.32f, cx + w * 0.09f, h * 0.7f}, w * 0.08f, rgb(235, 235, 240));
        fillPolygon(img, {{cx - w * 0.09f, h * 0.38f}, {cx, h * 0.16f}, {cx + w * 0.09f, h * 0.38f}}, rgb(220, 50, 50));
        fillPolygon(img, {{cx - w * 0.09f, h * 0.58f}, {cx - w * 0.18f, h * 0.74f}, {cx - w * 0.09f, h * 0.7f}},
                    rgb(220, 50, 50));
        fillPolygon(img, {{cx + w * 0.09f, h * 0.58f}, {cx + w * 0.18f, h * 0.74f}, {cx + w * 0.09f, h * 0.7f}},
                    rgb(220, 50, 50));
        fillCircle(img, {cx, h * 0.46f}, w * 0.05f, rgb(90, 170, 230));
        strokeCircle(img, {cx, h * 0.46f}, w * 0.05f, 3, rgb(120, 120, 130));
        fillPolygon(img, {{cx - w * 0.06f, h * 0.7f}, {cx, h * 0.86f}, {cx + w * 0.06f, h * 0.7f}}, rgb(255, 180, 40));
        TextStyle s;
        s.face = FontFace::SansBold;
        s.size = h * 0.07f;
        s.color = rgb(255, 230, 120);
        s.align = Align::Centre;
        drawText(img, "TO THE STARS!", w * 0.5f, h * 0.95f, s);
        return img;
    };
}

Painter alphabetPoster() {
    return [](int w, int h) {
        Image img = paint::paper(rgb(252, 250, 240), 3003, false)(w, h);
        const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const Color colours[5] = {rgb(220, 60, 60), rgb(60, 130, 210), rgb(60, 170, 90), rgb(240, 170, 40),
                                  rgb(150, 80, 190)};
        TextStyle s;
        s.face = FontFace::SansBold;
        s.size = h * 0.14f;
        s.align = Align::Centre;
        for (int i = 0; i < 26; ++i) {
            const int row = i / 6, col = i % 6;
            s.color = colours[i % 5];
            drawText(img, std::string(1, letters[i]), w * (0.1f + 0.16f * col), h * (0.17f + 0.19f * row), s);
        }
        return img;
    };
}

Painter racePoster() {
    return [](int w, int h) {
        Image img = makeImage(w, h);
        fill(img, verticalGradient(rgb(255, 210, 80), rgb(250, 140, 40), 0, float(h)));
        // A little red car racing along a road.
        fillRect(img, {0, h * 0.62f, float(w), h * 0.8f}, rgb(70, 70, 80));
        for (int k = 0; k < 6; ++k)
            fillRect(img, {w * (0.05f + 0.17f * k), h * 0.7f, w * (0.13f + 0.17f * k), h * 0.72f}, rgb(250, 250, 250));
        fillRoundedRect(img, {w * 0.3f, h * 0.45f, w * 0.72f, h * 0.64f}, h * 0.08f, rgb(210, 40, 35));
        fillEllipse(img, {w * 0.5f, h * 0.45f}, w * 0.14f, h * 0.1f, rgb(210, 40, 35));
        fillEllipse(img, {w * 0.5f, h * 0.44f}, w * 0.09f, h * 0.06f, rgb(120, 170, 220));
        for (float x : {0.38f, 0.64f}) {
            fillCircle(img, {w * x, h * 0.64f}, h * 0.06f, rgb(30, 30, 30));
            fillCircle(img, {w * x, h * 0.64f}, h * 0.03f, rgb(200, 200, 210));
        }
        TextStyle s;
        s.face = FontFace::SansBold;
        s.size = h * 0.12f;
        s.color = rgb(120, 30, 20);
        s.align = Align::Centre;
        s.slant = 0.2f;
        drawText(img, "ROOM RALLY", w * 0.5f, h * 0.24f, s);
        return img;
    };
}

// A poster hangs flat against a wall: `facing` is the wall's inward direction.
void poster(World& world, const std::string& name, Painter picture, Vec3 centre, double w, double h, double rotation) {
    // The quad is centred on the origin in the plane z = 0 and runs counter-clockwise seen from
    // +z. Thus `centre` is the middle of the poster, and rotation 0 has it look along +z. The
    // ratio w / h goes with the picture, so the drawing keeps the proportions of the quad.
    WorldObject o = makeObject("decor", name, "poster_" + name, centre, rotation, 512);
    const int m = o.model.use(paint::lettered(paint::picture("picture", std::move(picture), w / h, false)));
    shapes::quad(o.model, {}, {-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}, m);
    world.add(std::move(o));
}

void describePosters(World& world) {
    // Each poster hangs 0.1 off its wall coordinate, towards the room, so that picture and wall do
    // not share a plane and flicker. The turns of 0, -90 and 90 degrees go with the back, right
    // and left walls.
    poster(world, "rocket", rocketPoster(), {60, 95, roomBack + 0.1}, 44, 60, 0);
    poster(world, "alphabet", alphabetPoster(), {190, 90, roomBack + 0.1}, 60, 44, 0);
    poster(world, "rally", racePoster(), {roomRight - 0.1, 95, -200}, 56, 40, -90);
    poster(world, "stars", rocketPoster(), {roomLeft + 0.1, 110, -190}, 40, 54, 90);
}

// A round rug in front of the toy box, lying flat on the floor, clear of the
// skirting and the front wall (it used to reach under both).
void describeRug(World& world) {
    WorldObject o = makeObject("decor", "rug", "rug", {180, floorY + 0.06, -12}, 0, 512);
    const int m = o.model.use(paint::picture(
        "rug",
        [](int w, int h) {
            Image img = makeImage(w, h);
            const Color rings[6] = {rgb(60, 130, 210),  rgb(250, 250, 245), rgb(240, 170, 40),
                                    rgb(250, 250, 245), rgb(220, 70, 70),   rgb(60, 170, 110)};
            for (int k = 0; k < 6; ++k) fillRect(img, {0, h * (5 - k) / 6.0f, float(w), h * (6 - k) / 6.0f}, rings[k]);
            addGrain(img, 0.06f, 3005);
            return img;
        },
        1.0, false));
    // A flat disc: its picture's rows run from the rim (bottom) to the middle (top).
    shapes::lathe(o.model, {}, {{30, 0}, {0, 0}}, 48, m);
    world.add(std::move(o));
}

void describeToys(World& world) {
    {
        WorldObject o = makeObject("decor", "toy_box", "toy_box", {218, floorY, 2}, -10, 512);
        ObjectBuilder b(o);
        const int side = b.material(paint::lettered(paint::picture(
            "side",
            [](int w, int h) {
                Image img = paint::wood(rgb(90, 150, 210), rgb(70, 125, 185), 3101, 0.5f)(w, h);
                TextStyle s;
                s.face = FontFace::SansBold;
                s.size = h * 0.4f;
                s.color = rgb(255, 230, 100);
                s.align = Align::Centre;
                s.outline = rgb(40, 60, 120);
                s.outlineWidth = 3;
                drawText(img, "TOYS", w * 0.5f, h * 0.65f, s);
                return img;
            },
            30.0 / 18.0)));
        const int inside =
            b.material(paint::material("inside", paint::wood(rgb(60, 100, 150), rgb(50, 85, 130), 3103), 20));
        shapes::BoxPaint box = shapes::sameOnAllFaces(side);
        box.top = inside;
        b.box({-15, 0, -9}, {15, 18, 9}, box, Collide::Block);
        // A teddy's head and a toy trumpet sticking out of the box.
        const int fur =
            b.material(paint::material("teddy", paint::fabric(rgb(170, 120, 70), rgb(150, 100, 55), 3105, 60), 10));
        const int brass = b.material(paint::material("brass", paint::metal(rgb(220, 180, 70), 3107), 8));
        shapes::ellipsoid(o.model, translation({-6, 21, 0}), {5, 4.6, 4.6}, 10, 16, fur);
        shapes::ellipsoid(o.model, translation({-9.5, 25, 0}), {1.6, 1.6, 1.2}, 6, 10, fur);
        shapes::ellipsoid(o.model, translation({-2.5, 25, 0}), {1.6, 1.6, 1.2}, 6, 10, fur);
        shapes::tube(o.model, {}, {{4, 17, 2}, {8, 22, 3}, {11, 26, 3}}, 0.6, 8, brass);
        shapes::lathe(o.model, translation({11, 26, 3}) * rotationZ(-40), {{0.6, 0}, {2.0, 2.5}}, 12, brass);
        world.add(std::move(o));
    }
    {
        WorldObject o = makeObject("decor", "ball", "ball", {188, floorY, 22 - 40}, 0, 256);
        ObjectBuilder b(o);
        const int m = b.material(paint::picture(
            "ball",
            [](int w, int h) {
                Image img = makeImage(w, h);
                const Color c[4] = {rgb(220, 50, 50), rgb(250, 250, 245), rgb(50, 110, 210), rgb(250, 200, 40)};
                for (int k = 0; k < 8; ++k) fillRect(img, {w * k / 8.0f, 0, w * (k + 1) / 8.0f, float(h)}, c[k % 4]);
                return img;
            },
            1.0));
        shapes::ellipsoid(o.model, translation({0, 6, 0}), {6, 6, 6}, 12, 24, m);
        // The solid is the ball's drawn equator, every one of its 24 corners
        // (a square inside it let the car's nose into the ball's sides, and its
        // corners stood out of the ball as walls nobody sees).
        std::vector<Vec2> equator;
        for (int j = 0; j < 24; ++j) equator.push_back({6 * std::sin(2 * pi * j / 24), 6 * std::cos(2 * pi * j / 24)});
        b.solid(equator, HeightPlane::flat(12), HeightPlane::flat(0), Collide::Block);
        world.add(std::move(o));
    }
    // Letter blocks, a little tower of three and two fallen ones.
    const struct {
        const char* letter;
        Vec3 at;
        double turn;
        Color colour;
    } blocks[] = {{"A", {150, 0, 8}, 12, rgb(220, 60, 60)},
                  {"B", {150, 6, 8}, 30, rgb(60, 130, 210)},
                  {"C", {150, 12, 8}, 5, rgb(60, 170, 90)},
                  {"D", {162, 0, 12}, 40, rgb(240, 170, 40)},
                  {"E", {140, 0, 15}, -20, rgb(150, 80, 190)}};
    int n = 0;
    for (const auto& blk : blocks) {
        WorldObject o =
            makeObject("decor", "letter_block", "letter_block_" + std::to_string(n++), blk.at, blk.turn, 256);
        ObjectBuilder b(o);
        const Color colour = blk.colour;
        const std::string letter = blk.letter;
        const int face = b.material(paint::lettered(paint::picture(
            "face",
            [colour, letter](int w, int h) {
                Image img = paint::wood(rgb(240, 220, 180), rgb(215, 190, 150), 3109, 0.4f)(w, h);
                strokeRoundedRect(img, {4, 4, w - 4.0f, h - 4.0f}, 6, 4, colour);
                TextStyle s;
                s.face = FontFace::SerifBold;
                s.size = h * 0.75f;
                s.color = colour;
                s.align = Align::Centre;
                drawText(img, letter, w * 0.5f, h * 0.5f + capHeight(s) * 0.5f, s);
                return img;
            },
            1.0)));
        b.box({-3, 0, -3}, {3, 6, 3}, shapes::sameOnAllFaces(face), Collide::Block);
        world.add(std::move(o));
    }
}

void describeClearThings(World& world) {
    // The record player's lid, open and leaning back over its back edge.
    WorldObject lid = makeObject("record_player", "record_player_lid", "record_player_lid", {205.1, 11.0, -45.3}, 0,
                                 128, LevelGroup::Transparent);
    const int smoke = lid.model.use(paint::material("smoke", paint::glass(rgb(120, 110, 100), 0.35f, 3201), 0, false));
    // The hinge at the back: closed, the lid would lie turned -90 about x, over
    // the deck; open 100 degrees it stands leaning 10 degrees back. (Turned
    // 100 from upright, it lay flat behind the player, into its back and over
    // the ball.)
    const Transform lean = rotationX(10);
    shapes::box(lid.model, lean, {-17.2, 0, 0}, {17.2, 30.5, 0.5}, shapes::sameOnAllFaces(smoke));
    shapes::box(lid.model, lean, {-17.2, 0, 0.5}, {17.2, 0.8, 5.0}, shapes::sameOnAllFaces(smoke));
    world.add(std::move(lid));

    // A jar of marbles on the desk.
    WorldObject jar =
        makeObject("decor", "marble_jar", "marble_jar", {-18, 46.5, -245}, 0, 128, LevelGroup::Transparent);
    const int glass = jar.model.use(paint::material("glass", paint::glass(rgb(200, 225, 240), 0.25f, 3203), 0, false));
    shapes::lathe(jar.model, {}, {{0, 0.2}, {3.2, 0.2}, {3.4, 8.0}, {2.2, 9.0}, {2.2, 10.0}}, 20, glass);
    world.add(std::move(jar));
    WorldObject marbles = makeObject("decor", "marbles", "marbles", {-18, 46.5, -245}, 0, 128);
    const Color colours[5] = {rgb(220, 60, 60), rgb(60, 130, 210), rgb(60, 170, 90), rgb(240, 170, 40),
                              rgb(150, 80, 190)};
    for (int k = 0; k < 12; ++k) {
        std::string id = "marble ";
        id += std::to_string(k % 5);
        const int m = marbles.model.use(paint::material(id, paint::plastic(colours[k % 5], 3205 + k % 5), 0, false));
        const double a = k * 2.4, r = 1.6 * std::sqrt((k % 6 + 0.5) / 6.0);
        shapes::ellipsoid(marbles.model, translation({r * std::cos(a), 1.2 + 1.4 * (k / 6), r * std::sin(a)}),
                          {1, 1, 1}, 6, 10, m);
    }
    world.add(std::move(marbles));
}

}  // namespace

void describeDecor(World& world) {
    describePosters(world);
    describeRug(world);
    describeToys(world);
    describeClearThings(world);
}
