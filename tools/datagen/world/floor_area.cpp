// The wooden floor (y 0) and what stands on it: the notebook with its screen
// that spells the letters, the four keycap letters (and the spare key), the
// stack of books under the E, the cup and its shards, the record player with
// its record, the falling book beside a row of books, the crate and the
// shoebox in front of the television sideboard, the television with its
// switch and its glowing screen, the phone-number notes in the pit and in
// the far corner, and the night light in the pit's deep corner.
// Depends on describe.h, layout.h, objects.h, books.h, painters.h and the
// image toolkit.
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

// --- The notebook and the letters ----------------------------------------------

constexpr double bookX0 = 57.8, bookX1 = 80.2, bookZ0 = -213.9, bookZ1 = -199.3, bookBase = 2.77;

// Returns a painter that can run at whatever size it is asked for. Positions are fractions of w
// and h, but the gaps and corner radii are fixed in pixels, so keys look tighter on a small
// picture.
Painter keyboard() {
    return [](int w, int h) {
        Image img = paint::metal(rgb(190, 192, 198), 1001)(w, h);
        // Rows of keys in the back two thirds, a touchpad in front.
        const float kx0 = w * 0.06f, kx1 = w * 0.94f, ky0 = h * 0.06f, ky1 = h * 0.6f;
        const int rows = 5, cols = 14;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const float cw = (kx1 - kx0) / cols, ch = (ky1 - ky0) / rows;
                // Trimming 1.5 pixels from each side leaves 3 pixels between neighbours. A key's
                // width is 0.88 * w / 14 - 3, so the picture has to be wider than about 48 pixels
                // for keys to appear.
                Rect k{kx0 + c * cw + 1.5f, ky0 + r * ch + 1.5f, kx0 + (c + 1) * cw - 1.5f, ky0 + (r + 1) * ch - 1.5f};
                // Leaves out columns 4 to 9 of the front row, six keys in all.
                if (r == rows - 1 && c > 3 && c < 10) continue;  // the space bar instead
                fillRoundedRect(img, k, 2, rgb(45, 47, 52));
            }
        const float cw = (kx1 - kx0) / cols, ch = (ky1 - ky0) / rows;
        // Fills exactly the gap left by the skipped keys, from the left edge of column 4 to the
        // left edge of column 10. The row and column numbers are typed in here, so a change to
        // rows, cols or the skip test has to be repeated in this line.
        fillRoundedRect(img, {kx0 + 4 * cw + 1.5f, ky0 + 4 * ch + 1.5f, kx0 + 10 * cw - 1.5f, ky1 - 1.5f}, 2,
                        rgb(45, 47, 52));
        // The keys end at 0.6 of the height and this starts at 0.66, which leaves a strip of bare
        // metal between them.
        fillRoundedRect(img, {w * 0.36f, h * 0.66f, w * 0.64f, h * 0.93f}, 5, rgb(170, 172, 178));
        strokeRoundedRect(img, {w * 0.36f, h * 0.66f, w * 0.64f, h * 0.93f}, 5, 1.5f, rgb(150, 152, 158));
        return img;
    };
}

// The notebook's screen showing the letters placed so far (none at the start).
Painter screen(const std::string& typed) {
    return [typed](int w, int h) {
        Image img = makeImage(w, h, rgb(30, 32, 40));
        const Rect display{w * 0.05f, h * 0.06f, w * 0.95f, h * 0.94f};
        fillRect(img, display, verticalGradient(rgb(235, 240, 250), rgb(205, 215, 235), display.y0, display.y1));
        fillRect(img, {display.x0, display.y0, display.x1, display.y0 + h * 0.09f}, rgb(70, 110, 180));
        TextStyle bar;
        bar.face = FontFace::SansBold;
        bar.size = h * 0.06f;
        bar.color = rgb(255, 255, 255);
        drawText(img, "Message", display.x0 + w * 0.03f, display.y0 + h * 0.068f, bar);
        TextStyle big;
        big.face = FontFace::SansBold;
        big.size = h * 0.36f;
        big.color = rgb(200, 40, 40);
        big.align = Align::Left;
        const float x = display.x0 + w * 0.08f, baseline = h * 0.62f;
        drawText(img, typed, x, baseline, big);
        // The cursor after the letters.
        const float cx = x + textWidth(typed, big) + w * 0.02f;
        fillRect(img, {cx, baseline - big.size * 0.7f, cx + w * 0.012f, baseline + big.size * 0.05f}, rgb(40, 40, 40));
        TextStyle hint;
        hint.face = FontFace::Sans;
        hint.size = h * 0.055f;
        hint.color = rgb(90, 95, 110);
        drawText(img,
                 typed.size() == 4 ? "Message sent. Somebody is coming!" : "Bring the keys, one after the other...", x,
                 h * 0.84f, hint);
        return img;
    };
}

void buildNotebook(ObjectBuilder& b, const std::string& typed) {
    const int alu = b.material(paint::material("alu", paint::metal(rgb(190, 192, 198), 1003), 10));
    Material keyboardMaterial = paint::picture("keyboard", keyboard(), (bookX1 - bookX0) / (bookZ1 - bookZ0));
    Material screenMaterial = paint::lettered(paint::picture("screen", screen(typed), 22.4 / 14.0, false));
    keyboardMaterial.span = screenMaterial.span = 2;
    const int keys = b.material(keyboardMaterial);
    const int display = b.material(screenMaterial);
    shapes::BoxPaint base = shapes::sameOnAllFaces(alu);
    base.top = keys;
    b.box({bookX0, 0, bookZ0}, {bookX1, bookBase, bookZ1}, base, Collide::Block);
    // The lid, opened a little past upright and leaning back from the hinge.
    const Transform lid = translation({bookX0, bookBase, bookZ0 + 0.4}) * rotationX(-15);
    shapes::BoxPaint panel = shapes::sameOnAllFaces(alu);
    panel.front = display;
    // A hair narrower than the base: its sides in the base's planes, the
    // corner it dips below the hinge with flickered against the base's sides.
    b.box({0.1, 0, -0.7}, {bookX1 - bookX0 - 0.1, 14.0, 0}, panel, Collide::None, lid);
    // Its solid is the low part of it, up to where its back stands higher
    // over the floor than the car is tall (2.4 behind the hinge); the car
    // passes under the rest. (The whole lid as one flat solid was a wall
    // behind the notebook where the lid leans high above the floor.)
    const double hingeZ = bookZ0 + 0.4, lowDepth = 2.39;
    b.solid(rectangle(bookX0 + 0.1, bookX1 - 0.1, hingeZ - lowDepth, hingeZ), HeightPlane::flat(bookBase + 8.95),
            HeightPlane::flat(bookBase - 0.18), Collide::Block);
}

void describeNotebook(World& world) {
    WorldObject o = makeObject("notebook", "notebook_1", names::notebook, {0, 0, 0}, 0, 1024);
    ObjectBuilder b(o);
    buildNotebook(b, "");
    // The letters' stages: the same model with the letters on its screen.
    const char* stages[4] = {"H", "HE", "HEL", "HELP"};
    for (int s = 0; s < 4; ++s) {
        const char* typed = stages[s];
        WorldObject variant = makeObject("notebook", "notebook_1", names::notebook, {0, 0, 0}, 0, 1024);
        ObjectBuilder vb(variant);
        buildNotebook(vb, typed);
        const Model model = variant.model;
        o.alternatives.push_back(
            {names::notebookStages[s], [model](const Image&) { return buildModel(model).texture; }});
    }
    world.add(std::move(o));
}

// A keycap as big as a toy block: the letter on its slightly dished top.
WorldObject keycap(int number, const std::string& letter, Vec3 position, double rotationY) {
    const char* texture = number <= 4 ? names::letterKeys[number - 1] : names::spareKey;
    WorldObject o = makeObject("keys", "keycap", texture, position, rotationY, 256);
    ObjectBuilder b(o);
    const int plastic = b.material(paint::material("plastic", paint::plastic(rgb(238, 236, 228), 1101), 6));
    const int face = b.material(paint::lettered(paint::picture(
        "face",
        [letter](int w, int h) {
            Image img = makeImage(w, h);
            fill(img, Paint(rgb(250, 249, 244), rgb(226, 224, 216), {w * 0.5f, 0}, {w * 0.5f, float(h)}));
            strokeRoundedRect(img, {2, 2, w - 2.0f, h - 2.0f}, w * 0.12f, 3, rgb(210, 208, 200));
            TextStyle s;
            s.face = FontFace::SansBold;
            s.size = h * 0.7f;
            s.color = rgb(40, 42, 48);
            s.align = Align::Centre;
            drawText(img, letter, w * 0.5f, h * 0.5f + capHeight(s) * 0.5f, s);
            return img;
        },
        1.0, false)));
    const double base = 2.6, top = 2.1, h0 = 1.0, h1 = 3.4;
    b.box({-base, 0, -base}, {base, h0, base}, shapes::sameOnAllFaces(plastic), Collide::None);
    shapes::loft(o.model, {},
                 {{{-base, h0, base}, {base, h0, base}, {base, h0, -base}, {-base, h0, -base}},
                  {{-top, h1, top}, {top, h1, top}, {top, h1, -top}, {-top, h1, -top}}},
                 plastic, false);
    shapes::quad(o.model, {}, {-top, h1, top}, {top, h1, top}, {top, h1, -top}, {-top, h1, -top}, face);
    return o;
}

// A cap's origin is at the middle of its underside, so the y given here is the height of the
// surface it rests on.
void describeLetters(World& world) {
    world.add(keycap(1, "H", {40.75, floorY, -192.5}, 30));
    // 12.09 is the height of the book stack built in describeStackE, and x and z fall inside its
    // outline. If the stack changes height or moves, this position has to change with it.
    world.add(keycap(2, "E", {45.8, 12.09, -228.5}, 0));
    world.add(keycap(3, "L", {3.25, 21.0, -226.5}, 40));
    // Uses the shoebox constant, so this key follows the lid's height by itself; x and z are still
    // typed in.
    world.add(keycap(4, "P", {146.25, shoeboxTop, -207.5}, 40));
    world.add(keycap(5, "!", {88.1, floorY, -236.3}, 15));  // the spare key, hidden by the game
}

// The stack of three big books the E sits on; its toy-block ramp leads up.
void describeStackE(World& world) {
    WorldObject o = makeObject("books", "stack_e", "stack_e", {0, 0, 0}, 0, 512);
    ObjectBuilder b(o);
    const double x0 = 37.9, x1 = 54.1, z0 = -238.4, z1 = -219.6, t = 12.09 / 3;
    for (int k = 0; k < 3; ++k) {
        const BookLook& look = bookLooks()[(k * 3 + 1) % bookLooks().size()];
        lyingBook(b, translation({x1, floorY + t * k, z0}), bookPaint(b, look, t, z1 - z0, x1 - x0), t, z1 - z0,
                  x1 - x0, Collide::Block);
    }
    world.add(std::move(o));
}

// --- The cup ---------------------------------------------------------------------

Painter mugPattern() {
    return [](int w, int h) {
        Image img = paint::plastic(rgb(250, 248, 240), 1201)(w, h);
        // Eight hearts, centred in eight equal columns. The first centre is at w / 16 and a heart
        // reaches only about 0.026 * w sideways, so none is cut by the left or right edge where
        // the picture meets itself round the cup.
        for (int k = 0; k < 8; ++k) {
            // k % 2 alternates the height between 0.35 and 0.65 of the picture, giving a zigzag.
            const Point c{w * (k + 0.5f) / 8, h * (0.35f + 0.3f * (k % 2))};
            fillCircle(img, {c.x - w * 0.012f, c.y}, w * 0.014f, rgb(220, 60, 70));
            fillCircle(img, {c.x + w * 0.012f, c.y}, w * 0.014f, rgb(220, 60, 70));
            // Two overlapping circles make the lobes and this triangle the point below them.
            fillPolygon(img, {{c.x - w * 0.025f, c.y + 1}, {c.x + w * 0.025f, c.y + 1}, {c.x, c.y + h * 0.07f}},
                        rgb(220, 60, 70));
        }
        fillRect(img, {0, h * 0.88f, float(w), h * 0.93f}, rgb(60, 110, 190));
        return img;
    };
}

void describeCup(World& world) {
    const Vec3 at{84.5, floorY, -179.4};
    {
        WorldObject o = makeObject("cup", "cup_1br", names::wholeCup, at, 200, 256);
        const int outside = o.model.use(paint::material("outside", mugPattern(), 0, true));
        const int inside = o.model.use(paint::material("inside", paint::plastic(rgb(240, 238, 230), 1203), 6));
        const int tea = o.model.use(paint::material("tea", paint::solid(rgb(150, 90, 40), 1205), 4));
        shapes::lathe(o.model, {}, {{0, 0.05}, {2.4, 0.05}, {2.7, 0.6}, {2.7, 6.0}, {2.45, 6.0}}, 24, outside);
        shapes::lathe(o.model, {}, {{2.45, 6.0}, {2.45, 0.6}, {0, 0.6}}, 24, inside);
        shapes::lathe(o.model, {}, {{0, 4.5}, {2.45, 4.5}}, 24, tea);
        shapes::tube(o.model, {}, {{2.6, 5.0, 0}, {3.9, 5.0, 0}, {4.5, 3.6, 0}, {4.0, 1.9, 0}, {2.6, 1.6, 0}}, 0.38, 8,
                     outside);
        world.add(std::move(o));
    }
    {
        // The shards: the base and pieces of the wall round it, the handle apart.
        WorldObject o = makeObject("cup", "cup_1_broken", names::brokenCup, at, 200, 256);
        ObjectBuilder b(o);
        const int outside = b.material(paint::material("outside", mugPattern(), 0, true));
        const int inside = b.material(paint::material("inside", paint::plastic(rgb(240, 238, 230), 1207), 6));
        shapes::lathe(o.model, {}, {{0, 0.05}, {2.4, 0.05}, {2.7, 0.6}, {2.6, 1.2}}, 20, outside);
        for (int k = 0; k < 7; ++k) {
            const double a = k * 51.0 + 10 * hashNoise(k, 1, 1209);
            const double r = 3.6 + 2.5 * hashNoise(k, 2, 1209);
            const Transform piece =
                rotationY(a) * translation({r, 0.25, 0}) * rotationZ(70 + 30 * hashNoise(k, 3, 1209));
            shapes::box(o.model, piece, {-0.2, -1.1, -1.2}, {0.2, 1.1, 1.2},
                        shapes::BoxPaint{inside, inside, outside, outside, outside, inside});
        }
        shapes::tube(o.model, translation({-4.5, 0.4, 2.0}) * rotationX(-90),
                     {{0, 1.7, 0}, {1.3, 1.7, 0}, {1.9, 0.3, 0}, {1.4, -1.4, 0}, {0, -1.7, 0}}, 0.38, 8, outside);
        world.add(std::move(o));
    }
}

// --- The record player -------------------------------------------------------------

constexpr double playerX0 = 187.9, playerX1 = 222.3, playerZ0 = -77.1, playerZ1 = -45.3, playerTop = 11.0;
// The middle of the case seen from above: (187.9 + 222.3) / 2 = 205.1 and (-77.1 - 45.3) / 2 =
// -61.2. The numbers are typed in, so they have to follow if the case moves. The platter and the
// record are both placed from here.
const Vec3 platterCentre{205.1, playerTop, -61.2};

void describeRecordPlayer(World& world) {
    WorldObject o = makeObject("record_player", "record_player", "record_player", {0, 0, 0}, 0, 512);
    ObjectBuilder b(o);
    const int wood = b.material(paint::material("case", paint::wood(rgb(120, 70, 40), rgb(80, 45, 25), 1301), 15));
    const int deck = b.material(paint::material("deck", paint::metal(rgb(200, 200, 205), 1303), 15));
    const int rubber = b.material(paint::material("mat", paint::rubber(1305), 8));
    const int chrome = b.material(paint::material("chrome", paint::chrome(1307), 4, false));
    const int front = b.material(paint::lettered(paint::picture(
        "front",
        [](int w, int h) {
            Image img = paint::wood(rgb(120, 70, 40), rgb(80, 45, 25), 1309)(w, h);
            TextStyle label;
            label.face = FontFace::SansBold;
            label.size = h * 0.3f;
            label.color = rgb(235, 215, 160);
            label.align = Align::Right;
            drawText(img, "33  45  78", w * 0.95f, h * 0.62f, label);
            for (int k = 0; k < 3; ++k) {
                fillCircle(img, {w * (0.07f + 0.08f * k), h * 0.5f}, h * 0.16f, rgb(200, 200, 205));
                fillRect(img, {w * (0.07f + 0.08f * k) - 1.5f, h * 0.36f, w * (0.07f + 0.08f * k) + 1.5f, h * 0.5f},
                         rgb(60, 60, 60));
            }
            return img;
        },
        (playerX1 - playerX0) / playerTop)));
    shapes::BoxPaint body = shapes::sameOnAllFaces(wood);
    body.top = deck;
    body.back = front;  // its controls face the way the car comes (-z)
    b.box({playerX0, floorY, playerZ0}, {playerX1, playerTop, playerZ1}, body, Collide::Block);
    shapes::cylinder(o.model, translation(platterCentre), 10.0, 0, 0.5, 40, chrome, rubber, chrome, false);
    // The tone arm from its pivot at the back right, resting at the record's edge.
    const Vec3 pivot{219.0, playerTop, -50.0};
    shapes::cylinder(o.model, translation(pivot), 1.3, 0, 2.0, 16, chrome, chrome, chrome, false);
    shapes::tube(o.model, {},
                 {pivot + Vec3{0, 2.2, 0}, {217.0, playerTop + 2.4, -58.0}, {212.5, playerTop + 1.9, -64.0}}, 0.35, 8,
                 chrome);
    shapes::box(o.model, translation({212.5, playerTop + 1.3, -64.0}) * rotationY(40), {-0.8, 0, -1.2}, {0.8, 0.7, 1.2},
                shapes::sameOnAllFaces(chrome));
    world.add(std::move(o));

    WorldObject record = makeObject("record_player", "lp_1", names::record, platterCentre + Vec3{0, 0.55, 0}, 0, 512);
    const int vinyl = record.model.use(paint::lettered(paint::picture(
        "vinyl",
        [](int w, int h) {
            // Painted flat and laid on the disc by the disc's own mapping below.
            Image img = makeImage(w, h, rgb(20, 20, 22));
            const Point c{w * 0.5f, h * 0.5f};
            for (float r = w * 0.16f; r < w * 0.49f; r += 2.0f) strokeCircle(img, c, r, 1.0f, rgb(38, 38, 42));
            fillCircle(img, c, w * 0.15f, rgb(230, 80, 50));
            TextStyle label;
            label.face = FontFace::SansBold;
            label.size = h * 0.035f;
            label.color = rgb(255, 240, 210);
            label.align = Align::Centre;
            drawText(img, "Car Songs", c.x, c.y - h * 0.04f, label);
            drawText(img, "side A", c.x, c.y + h * 0.07f, label);
            fillCircle(img, c, w * 0.012f, rgb(200, 200, 200));
            // A highlight that shows the record turning.
            fillPolygon(img, {{c.x, c.y}, {c.x + w * 0.5f, c.y - h * 0.08f}, {c.x + w * 0.5f, c.y + h * 0.02f}},
                        rgb(255, 255, 255, 0.12f));
            return img;
        },
        1.0, false)));
    // A thin disc: flat top mapped straight from the picture, a narrow rim.
    Patch top;
    top.material = vinyl;
    top.sExtent = top.tExtent = 18.8;
    top.vertices.push_back({{0, 0.2, 0}, 9.4, 9.4});
    for (int j = 0; j < 48; ++j) {
        const double a = 2 * pi * j / 48;
        const Vec3 q{9.4 * std::cos(a), 0.2, -9.4 * std::sin(a)};
        top.vertices.push_back({q, q.x + 9.4, -q.z + 9.4});
    }
    for (int j = 0; j < 48; ++j) top.triangles.insert(top.triangles.end(), {0, 1 + j, 1 + (j + 1) % 48});
    top.shade = 1.0;
    record.model.patches.push_back(top);
    shapes::lathe(record.model, {}, {{9.4, 0}, {9.4, 0.2}}, 48, vinyl);
    world.add(std::move(record));
}

// --- Books on the floor ---------------------------------------------------------------

void describeFallingBook(World& world) {
    // Upright, spine to the room (+z), falling over to +x about its foot's +x edge.
    WorldObject o = makeObject("books", "book_mobileB", names::fallingBook, {202.6, floorY, -127.2}, 0, 512);
    ObjectBuilder b(o);
    const BookLook look{"Giants", rgb(140, 40, 120), rgb(250, 220, 120)};
    standingBook(b, rotationY(-90), bookPaint(b, look, 3.4, 24.0, 18.2), 3.4, 24.0, 18.2, Collide::None);
    world.add(std::move(o));

    // The row it stands at the end of.
    WorldObject row = makeObject("books", "book_row", "book_row", {199.0, floorY, -127.2}, 0, 1024);
    ObjectBuilder r(row);
    double x = 0;
    for (int i = 0; x < 28; ++i) {
        const double t = 2.4 + 1.2 * hashNoise(i, 1, 1401), h = 17 + 6 * hashNoise(i, 2, 1401);
        const BookLook& l = bookLooks()[(i * 7 + 3) % bookLooks().size()];
        standingBook(r, translation({-x, 0, 0}) * rotationY(-90), bookPaint(r, l, t, h, 15, false), t, h, 15,
                     Collide::Block);
        x += t + 0.05;
    }
    world.add(std::move(row));
}

// --- In front of the television: crate and shoebox ------------------------------------

void describeCrateAndShoebox(World& world) {
    {
        WorldObject o = makeObject("furniture", "crate", "crate", {0, 0, 0}, 0, 512);
        ObjectBuilder b(o);
        const int slats = b.material(paint::material(
            "slats",
            [](int w, int h) {
                Image img = paint::wood(rgb(225, 190, 135), rgb(185, 145, 95), 1501)(w, h);
                for (int k = 1; k < 5; ++k)
                    fillRect(img, {0, h * k / 5.0f - 2, float(w), h * k / 5.0f + 2}, rgb(120, 85, 50));
                return img;
            },
            24));
        b.box({crateX0, floorY, sideboardFrontZ}, {crateX1, crateTop, crateZ1}, shapes::sameOnAllFaces(slats),
              Collide::Block);
        world.add(std::move(o));
    }
    {
        WorldObject o = makeObject("furniture", "shoebox", "shoebox", {0, 0, 0}, 0, 512);
        ObjectBuilder b(o);
        const int card = b.material(paint::material("card", paint::solid(rgb(190, 150, 105), 1503, 0.05f), 20));
        const int lid = b.material(paint::lettered(paint::picture(
            "lid",
            [](int w, int h) {
                Image img = paint::solid(rgb(60, 150, 200), 1505, 0.03f)(w, h);
                TextStyle s;
                s.face = FontFace::SansBold;
                s.size = h * 0.3f;
                s.color = rgb(255, 255, 255);
                s.align = Align::Centre;
                s.slant = 0.2f;
                drawText(img, "SPRINT", w * 0.5f, h * 0.6f, s);
                drawLine(img, {w * 0.2f, h * 0.75f}, {w * 0.8f, h * 0.7f}, h * 0.04f, rgb(255, 210, 60));
                return img;
            },
            (shoeboxX1 - shoeboxX0) / (shoeboxZ1 - sideboardFrontZ))));
        b.box({shoeboxX0, floorY, sideboardFrontZ}, {shoeboxX1, shoeboxTop - 1.2, shoeboxZ1},
              shapes::sameOnAllFaces(card), Collide::Block);
        shapes::BoxPaint top = shapes::sameOnAllFaces(lid);
        b.box({shoeboxX0 - 0.3, shoeboxTop - 1.5, sideboardFrontZ - 0.0},
              {shoeboxX1 + 0.3, shoeboxTop, shoeboxZ1 + 0.3}, top, Collide::Block);
        world.add(std::move(o));
    }
}

// --- The sideboard and the television ---------------------------------------------------

// The switched-on screen: the road to the heart under a starry sky, as the jump will show it.
Painter tvOnPicture() {
    return [](int w, int h) {
        Image img = makeImage(w, h);
        fill(img, verticalGradient(rgb(40, 30, 120), rgb(200, 90, 160), 0, h * 0.6f));
        for (int k = 0; k < 60; ++k)
            fillCircle(img, {w * hashNoise(k, 1, 1707), h * 0.55f * hashNoise(k, 2, 1707)},
                       1 + 2 * hashNoise(k, 3, 1707), rgb(255, 250, 220));
        fillRect(img, {0, h * 0.55f, float(w), float(h)},
                 verticalGradient(rgb(60, 40, 110), rgb(20, 10, 40), h * 0.55f, float(h)));
        const Color bands[6] = {rgb(230, 60, 60), rgb(240, 150, 40), rgb(240, 220, 60),
                                rgb(80, 190, 90), rgb(60, 130, 220), rgb(150, 80, 200)};
        for (int k = 0; k < 6; ++k) {
            const float a = w * (0.1f + 0.13f * k), b2 = a + w * 0.13f;
            fillPolygon(img,
                        {{a, float(h)},
                         {b2, float(h)},
                         {w * (0.47f + 0.01f * (k + 1)), h * 0.56f},
                         {w * (0.47f + 0.01f * k), h * 0.56f}},
                        bands[k]);
        }
        const Point c{w * 0.5f, h * 0.4f};
        const float r = std::min(w, h) * 0.13f;
        fillCircle(img, {c.x - r * 0.55f, c.y}, r * 0.6f, rgb(235, 40, 70));
        fillCircle(img, {c.x + r * 0.55f, c.y}, r * 0.6f, rgb(235, 40, 70));
        fillPolygon(img,
                    {{c.x - r * 1.12f, c.y + r * 0.15f}, {c.x + r * 1.12f, c.y + r * 0.15f}, {c.x, c.y + r * 1.3f}},
                    rgb(235, 40, 70));
        TextStyle s;
        s.face = FontFace::SansBold;
        s.size = h * 0.12f;
        s.color = rgb(255, 240, 120);
        s.align = Align::Centre;
        s.outline = rgb(80, 20, 60);
        s.outlineWidth = 2;
        drawText(img, "JUMP!", w * 0.5f, h * 0.17f, s);
        return img;
    };
}

void describeTelevision(World& world) {
    {
        WorldObject o = makeObject("furniture", "sideboard", "sideboard", {0, 0, 0}, 0, 512);
        ObjectBuilder b(o);
        const int paintM =
            b.material(paint::material("paint", paint::wood(rgb(120, 160, 150), rgb(100, 140, 130), 1601, 0.4f), 30));
        const int doors = b.material(paint::picture(
            "doors",
            [](int w, int h) {
                Image img = paint::wood(rgb(120, 160, 150), rgb(100, 140, 130), 1603, 0.4f)(w, h);
                for (int k = 0; k < 3; ++k) {
                    const Rect d{w * (0.02f + 0.327f * k), h * 0.06f, w * (0.32f + 0.327f * k), h * 0.94f};
                    strokeRoundedRect(img, d, 4, 3, rgb(80, 115, 105));
                    fillCircle(img, {(d.x0 + d.x1) / 2, h * 0.22f}, h * 0.035f, rgb(230, 200, 120));
                }
                return img;
            },
            (sideboardX1 - sideboardX0) / sideboardTop));
        shapes::BoxPaint body = shapes::sameOnAllFaces(paintM);
        body.front = doors;
        b.box({sideboardX0, floorY, roomBack}, {sideboardX1, sideboardTop, sideboardFrontZ}, body, Collide::Block);
        world.add(std::move(o));
    }
    {
        WorldObject o = makeObject("tv", "tv_body", "tv_body", {0, 0, 0}, 0, 512);
        ObjectBuilder b(o);
        const int casing =
            b.material(paint::material("casing", paint::wood(rgb(140, 85, 45), rgb(95, 55, 30), 1701), 20));
        const int bezel = b.material(paint::picture(
            "front",
            [](int w, int h) {
                Image img = paint::wood(rgb(140, 85, 45), rgb(95, 55, 30), 1703)(w, h);
                // The screen's frame and the dark tube behind the glass; controls on the right.
                fillRoundedRect(img, {w * 0.05f, h * 0.08f, w * 0.8f, h * 0.92f}, 18, rgb(40, 40, 44));
                fillRoundedRect(img, {w * 0.07f, h * 0.11f, w * 0.78f, h * 0.89f}, 16, rgb(18, 22, 26));
                for (int k = 0; k < 3; ++k)
                    fillCircle(img, {w * 0.9f, h * (0.25f + 0.15f * k)}, w * 0.03f, rgb(200, 190, 170));
                for (int k = 0; k < 6; ++k)
                    fillRect(img, {w * 0.85f, h * (0.7f + 0.03f * k), w * 0.95f, h * (0.71f + 0.03f * k)},
                             rgb(60, 40, 25));
                return img;
            },
            (tvX1 - tvX0) / (tvTop - sideboardTop)));
        shapes::BoxPaint body = shapes::sameOnAllFaces(casing);
        body.front = bezel;
        b.box({tvX0, sideboardTop, roomBack}, {tvX1, tvTop, tvFrontZ}, body, Collide::Block);
        // Rabbit-ear aerial.
        const int metalM = b.material(paint::material("aerial", paint::chrome(1705), 4, false));
        const Vec3 baseC{(tvX0 + tvX1) / 2, tvTop, -254};
        shapes::ellipsoid(o.model, translation(baseC), {3, 1.5, 3}, 6, 12, casing);
        shapes::tube(o.model, {}, {baseC, baseC + Vec3{-12, 22, 0}}, 0.3, 6, metalM);
        shapes::tube(o.model, {}, {baseC, baseC + Vec3{10, 24, -2}}, 0.3, 6, metalM);
        world.add(std::move(o));
    }
    // The screen: drawn glowing over the tube. Off, its picture is nearly black
    // (adding nothing to the dark glass); switched on it shows where the jump leads.
    {
        const double sx0 = tvX0 + (tvX1 - tvX0) * 0.07, sx1 = tvX0 + (tvX1 - tvX0) * 0.78;
        const double sy0 = sideboardTop + (tvTop - sideboardTop) * 0.11,
                     sy1 = sideboardTop + (tvTop - sideboardTop) * 0.89;
        const double aspect = (sx1 - sx0) / (sy1 - sy0);
        auto screenModel = [&](Painter picture) {
            WorldObject o = makeObject("tv", "tv_screen", names::television, {0, 0, 0}, 0, 512, LevelGroup::Glowing);
            const int m = o.model.use(paint::lettered(paint::picture("screen", std::move(picture), aspect, false)));
            const double z = tvFrontZ + 0.05;
            shapes::quad(o.model, {}, {sx0, sy0, z}, {sx1, sy0, z}, {sx1, sy1, z}, {sx0, sy1, z}, m);
            return o;
        };
        WorldObject o = screenModel([](int w, int h) {
            Image img = makeImage(w, h, rgb(6, 8, 10));
            fillEllipse(img, {w * 0.3f, h * 0.25f}, w * 0.18f, h * 0.08f, rgb(28, 32, 36));
            return img;
        });
        const Model on = screenModel(tvOnPicture()).model;
        o.alternatives.push_back({names::televisionOn, [on](const Image&) { return buildModel(on).texture; }});
        world.add(std::move(o));
    }
    // The switch: a dial with a pointer on a small box beside the track's
    // end; switching on turns it half round.
    {
        WorldObject o = makeObject("tv", "tv_switch", names::televisionSwitch, {142.6, sideboardTop, -216.8}, 0, 128);
        ObjectBuilder b(o);
        const int boxM = b.material(paint::material("box", paint::plastic(rgb(240, 200, 60), 1801), 4));
        const int knob = b.material(paint::material("knob", paint::plastic(rgb(200, 40, 35), 1803), 4));
        // Solid, as it looks: a car that leaves the track onto the sideboard
        // meets the box and its lever. (The lever's solid stays where it points
        // at the start when the switch turns.)
        b.box({-1.8, 0, -1.8}, {1.8, 2.2, 1.8}, shapes::sameOnAllFaces(boxM), Collide::Block);
        shapes::cylinder(o.model, translation({0, 2.2, 0}), 1.2, 0, 0.8, 16, knob, knob, knob, false);
        b.box({-0.3, 2.2, -2.6}, {0.3, 3.2, 0}, shapes::sameOnAllFaces(knob), Collide::Block);
        world.add(std::move(o));
    }
}

// --- Notes and the night light ------------------------------------------------------------------

void describeNotes(World& world) {
    world.add(phoneNote(2, false, {62.6, pitY, -107.1}, -20));
    world.add(phoneNote(3, false, {217.6, floorY, -243.4}, 35));
}

void describeNightLight(World& world) {
    WorldObject o = makeObject("lamp", "night_light", "night_light", {121.4, deepPitY, -45.2}, -30, 256);
    ObjectBuilder b(o);
    const int moon = b.material(paint::material("moon", paint::plastic(rgb(250, 230, 150), 1901), 6));
    const int base = b.material(paint::material("base", paint::plastic(rgb(60, 90, 170), 1903), 6));
    b.cylinder({0, 0, 0}, 2.5, 1.5, 16, base, base, base, Collide::Block);
    shapes::ellipsoid(o.model, translation({0, 6.0, 0}), {4.5, 4.5, 1.6}, 10, 16, moon);
    // The moon's solid is its drawn equator (a box inside it let the car into its round sides).
    std::vector<Vec2> equator;
    for (int j = 0; j < 16; ++j) equator.push_back({4.5 * std::sin(2 * pi * j / 16), 1.6 * std::cos(2 * pi * j / 16)});
    b.solid(equator, HeightPlane::flat(10.5), HeightPlane::flat(1.5), Collide::Block);
    world.add(std::move(o));
}

}  // namespace

// The helpers share no results, only the layout constants and positions typed to match, so their
// order here sets just the order in which objects are added to the world.
void describeFloor(World& world) {
    describeNotebook(world);
    describeLetters(world);
    describeStackE(world);
    describeCup(world);
    describeRecordPlayer(world);
    describeFallingBook(world);
    describeCrateAndShoebox(world);
    describeTelevision(world);
    describeNotes(world);
    describeNightLight(world);
}
