// The room itself: the wooden floor, the carpeted podium, the play pit, the
// walls (closed slabs, faced inside and out) with their skirting and the
// window, the ceiling, and what lies around it: the underside of the ground
// and a plain hall beyond the walls. Large surfaces are
// repeated materials laid in room coordinates; every floor piece is a block
// down to groundBottom, so its top is a surface and its edge is a wall for
// the car below it. Depends on describe.h, layout.h and painters.h.
#include <vector>

#include "tools/datagen/common/draw.h"
#include "tools/datagen/world/describe.h"
#include "tools/datagen/world/layout.h"
#include "tools/datagen/world/painters.h"

namespace {

using namespace layout;

struct Piece {
    double x0, x1, z0, z1, top;
};

// The floor (y 0) around the pit and beside the podium.
constexpr Piece floorPieces[] = {
    {podiumFrontEdgeX, roomRight, podiumFrontBackZ, roomFront, floorY},  // the front strip
    {podiumEdgeX, pitX0, pitZ0, podiumFrontBackZ, floorY},               // left of the pit
    {pitX1, roomRight, pitZ0, podiumFrontBackZ, floorY},                 // right of the pit
    {podiumEdgeX, roomRight, roomBack, pitZ0, floorY},                   // behind the pit
};

// The pit's floor, leaving the gap the deep ramp runs down in (as wide as
// the deep corner, up to the pit's right wall).
static_assert(deepRampX1 == pitX1, "the deep ramp reaches the pit's right wall");
constexpr Piece pitPieces[] = {
    {pitX0, deepRampX0, pitZ0, deepZ0, pitY},
    {deepRampX0, deepRampX1, pitZ0, deepRampZ0, pitY},
    {pitX0, deepX0, deepZ0, pitZ1, pitY},
    {deepX0, pitX1, deepZ0, pitZ1, deepPitY},
};

// The podium: the whole left side and a strip at the front.
constexpr Piece podiumPieces[] = {
    {roomLeft, podiumEdgeX, roomBack, roomFront, podiumY},
    {podiumEdgeX, podiumFrontEdgeX, podiumFrontBackZ, roomFront, podiumY},
};

void topQuad(Model& m, int material, const Piece& p) {
    shapes::quad(m, {}, {p.x0, p.top, p.z1}, {p.x1, p.top, p.z1}, {p.x1, p.top, p.z0}, {p.x0, p.top, p.z0}, material);
}

// The four sides of a piece from its top down to groundBottom, facing out.
void sideQuads(Model& m, int material, const Piece& p) {
    const double y0 = groundBottom, y1 = p.top;
    shapes::quad(m, {}, {p.x0, y0, p.z1}, {p.x1, y0, p.z1}, {p.x1, y1, p.z1}, {p.x0, y1, p.z1}, material);
    shapes::quad(m, {}, {p.x1, y0, p.z0}, {p.x0, y0, p.z0}, {p.x0, y1, p.z0}, {p.x1, y1, p.z0}, material);
    shapes::quad(m, {}, {p.x1, y0, p.z1}, {p.x1, y0, p.z0}, {p.x1, y1, p.z0}, {p.x1, y1, p.z1}, material);
    shapes::quad(m, {}, {p.x0, y0, p.z0}, {p.x0, y0, p.z1}, {p.x0, y1, p.z1}, {p.x0, y1, p.z0}, material);
}

WorldObject tiledObject(const std::string& name, const Material& material, int textureSize = 512) {
    WorldObject o;
    o.modelFile = "room/" + name + ".obj";
    o.textureFile = "obj_textures/room_" + name + ".tga";
    o.model.name = name;
    o.model.tiled = true;
    o.model.textureSize = textureSize;
    o.model.use(material);
    return o;
}

template <size_t N>
void addPieces(World& world, const std::string& name, const Material& topMaterial, const Material& sideMaterial,
               const Piece (&pieces)[N], int textureSize) {
    WorldObject& top = world.add(tiledObject(name, topMaterial, textureSize));
    ObjectBuilder solids(top);
    for (const Piece& p : pieces) {
        topQuad(top.model, 0, p);
        solids.solid(rectangle(p.x0, p.x1, p.z0, p.z1), HeightPlane::flat(p.top), HeightPlane::flat(groundBottom),
                     Collide::Block);
    }
    WorldObject& sides = world.add(tiledObject(name + "_sides", sideMaterial, 256));
    for (const Piece& p : pieces) sideQuads(sides.model, 0, p);
}

// The bedrock: one surface deep inside the solid ground, under every level of
// the room, which nothing cuts. A wheel pushed into an obstacle's footprint
// (where the floor is cut out) then still has ground below: the query treats
// the obstacle as a wall and keeps the wheel where it is, instead of letting
// it sink out of reach under the floor.
void describeBedrock(World& world) {
    Solid rock;
    rock.footprint = rectangle(roomLeft, roomRight, roomBack, roomFront);
    rock.top = HeightPlane::flat(groundBottom + 2);
    rock.bottom = HeightPlane::flat(groundBottom);
    rock.walkable = true;
    rock.blocks = false;
    rock.cuttable = false;
    rock.owner = "bedrock";
    world.extraSolids.push_back(rock);
}

void describeWalls(World& world) {
    const Material paper = paint::material(
        "wallpaper", paint::wallpaper(rgb(236, 226, 190), rgb(196, 214, 226), rgb(240, 200, 120), 41), 60);
    WorldObject& walls = world.add(tiledObject("walls", paper));
    ObjectBuilder b(walls);
    Model& m = walls.model;
    const double y0 = groundBottom, y1 = wallHeight, thick = 10;
    // Window in the right wall: z -146.7 .. -72.3, y 58 .. 146.
    const double wz0 = -146.7, wz1 = -72.3, wy0 = 58, wy1 = 146;
    // A wall quad facing the given way, whatever order its ends come in.
    auto wall = [&](Vec3 a, Vec3 b, double ya, double yb, Vec3 facing) {
        Vec3 p0{a.x, ya, a.z}, p1{b.x, ya, b.z}, p2{b.x, yb, b.z}, p3{a.x, yb, a.z};
        if (dot(cross(p1 - p0, p3 - p0), facing) < 0) {
            std::swap(p0, p1);
            std::swap(p2, p3);
        }
        shapes::quad(m, {}, p0, p1, p2, p3, 0);
    };
    auto wallX = [&](double x, bool facePlusX, double za, double zb, double ya, double yb) {
        wall({x, 0, za}, {x, 0, zb}, ya, yb, {facePlusX ? 1.0 : -1.0, 0, 0});
    };
    auto wallZ = [&](double z, bool facePlusZ, double xa, double xb, double ya, double yb) {
        wall({xa, 0, z}, {xb, 0, z}, ya, yb, {0, 0, facePlusZ ? 1.0 : -1.0});
    };
    wallX(roomLeft, true, roomFront, roomBack, y0, y1);
    wallZ(roomBack, true, roomLeft, roomRight, y0, y1);
    wallZ(roomFront, false, roomLeft, roomRight, y0, y1);
    wallX(roomRight, false, roomBack, wz0, y0, y1);
    wallX(roomRight, false, wz1, roomFront, y0, y1);
    wallX(roomRight, false, wz0, wz1, y0, wy0);
    wallX(roomRight, false, wz0, wz1, wy1, y1);
    // The window's reveals, facing into the opening.
    auto facingQuad = [&](Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 facing) {
        if (dot(cross(p1 - p0, p3 - p0), facing) < 0) {
            std::swap(p0, p1);
            std::swap(p2, p3);
        }
        shapes::quad(m, {}, p0, p1, p2, p3, 0);
    };
    const double xo = roomRight + thick;
    facingQuad({roomRight, wy0, wz0}, {xo, wy0, wz0}, {xo, wy0, wz1}, {roomRight, wy0, wz1}, {0, 1, 0});
    facingQuad({roomRight, wy1, wz0}, {xo, wy1, wz0}, {xo, wy1, wz1}, {roomRight, wy1, wz1}, {0, -1, 0});
    facingQuad({roomRight, wy0, wz0}, {xo, wy0, wz0}, {xo, wy1, wz0}, {roomRight, wy1, wz0}, {0, 0, 1});
    facingQuad({roomRight, wy0, wz1}, {xo, wy0, wz1}, {xo, wy1, wz1}, {roomRight, wy1, wz1}, {0, 0, -1});
    // The walls' outer faces and tops: the chase camera hangs behind the car
    // and, near a wall, beyond it; from there it must still see solid walls.
    const double xl = roomLeft - thick, xr = roomRight + thick, zb = roomBack - thick, zf = roomFront + thick;
    wallX(xl, false, zf, zb, y0, y1);
    wallZ(zb, false, xl, xr, y0, y1);
    wallZ(zf, true, xl, xr, y0, y1);
    wallX(xr, true, zb, wz0, y0, y1);
    wallX(xr, true, wz1, zf, y0, y1);
    wallX(xr, true, wz0, wz1, y0, wy0);
    wallX(xr, true, wz0, wz1, wy1, y1);
    const Vec3 up{0, 1, 0};
    facingQuad({xl, y1, zb}, {roomLeft, y1, zb}, {roomLeft, y1, zf}, {xl, y1, zf}, up);
    facingQuad({roomRight, y1, zb}, {xr, y1, zb}, {xr, y1, zf}, {roomRight, y1, zf}, up);
    facingQuad({roomLeft, y1, zb}, {roomRight, y1, zb}, {roomRight, y1, roomBack}, {roomLeft, y1, roomBack}, up);
    facingQuad({roomLeft, y1, roomFront}, {roomRight, y1, roomFront}, {roomRight, y1, zf}, {roomLeft, y1, zf}, up);
    // The walls as blocks: the car meets them wherever it goes.
    const Piece blocks[] = {
        {roomLeft - thick, roomLeft, roomBack - thick, roomFront + thick, y1},
        {roomRight, roomRight + thick, roomBack - thick, roomFront + thick, y1},
        {roomLeft, roomRight, roomBack - thick, roomBack, y1},
        {roomLeft, roomRight, roomFront, roomFront + thick, y1},
    };
    for (const Piece& p : blocks)
        b.solid(rectangle(p.x0, p.x1, p.z0, p.z1), HeightPlane::flat(p.top), HeightPlane::flat(y0), Collide::Block);

    WorldObject ceiling =
        tiledObject("ceiling", paint::material("ceiling", paint::solid(rgb(246, 243, 236), 5, 0.02), 80), 128);
    shapes::quad(ceiling.model, {}, {roomLeft, y1, roomBack}, {roomRight, y1, roomBack}, {roomRight, y1, roomFront},
                 {roomLeft, y1, roomFront}, 0);
    world.add(std::move(ceiling));
}

// What the camera may see past the room's own surfaces: the bottom of the
// solid ground under every floor (seen from a camera below a floor's edge, as
// when the car stands at the foot of the pit's wall), and beyond the walls a
// plain hall around the room (seen from a camera behind a car near a wall,
// looking past the wall's end). Drawn only; the walls keep the car inside.
void describeSurroundings(World& world) {
    const double y0 = groundBottom, y1 = wallHeight, thick = 10, hall = 50;
    WorldObject ground =
        tiledObject("underground", paint::material("underground", paint::solid(rgb(92, 70, 52), 43, 0.04), 60), 128);
    shapes::quad(ground.model, {}, {roomLeft, y0, roomFront}, {roomRight, y0, roomFront}, {roomRight, y0, roomBack},
                 {roomLeft, y0, roomBack}, 0);
    world.add(std::move(ground));

    // The hall's floor, walls and ceiling, all facing inwards. Over the room's
    // own footprint the underground and the ceiling already close the view, in
    // the same planes: there the hall's floor and ceiling would only fight
    // them for the pixel and cost a layer of hidden pixels in every frame, so
    // both are rings round that footprint. Each ring is four trapezoids on the
    // eight corners alone, so no corner lies on another piece's edge.
    WorldObject surround =
        tiledObject("hall", paint::material("hall", paint::solid(rgb(206, 200, 188), 47, 0.03), 80), 128);
    Model& m = surround.model;
    const double x0 = roomLeft - thick - hall, x1 = roomRight + thick + hall;
    const double z0 = roomBack - thick - hall, z1 = roomFront + thick + hall;
    const Vec3 a{x0, y0, z0}, b{x1, y0, z0}, c{x1, y0, z1}, d{x0, y0, z1};
    const Vec3 e{x0, y1, z0}, f{x1, y1, z0}, g{x1, y1, z1}, h{x0, y1, z1};
    // ring(y, facingUp): the outer corners in floor order d, c, b, a, the inner ones below them.
    auto ring = [&](double y, bool up) {
        const Vec3 outer[4] = {{x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0}};
        const Vec3 inner[4] = {
            {roomLeft, y, roomFront}, {roomRight, y, roomFront}, {roomRight, y, roomBack}, {roomLeft, y, roomBack}};
        for (int k = 0; k < 4; ++k) {
            const int n = (k + 1) % 4;
            // Outer edge k..n with the inner edge beside it; turned over for a ceiling.
            if (up)
                shapes::quad(m, {}, outer[k], outer[n], inner[n], inner[k], 0);
            else
                shapes::quad(m, {}, outer[n], outer[k], inner[k], inner[n], 0);
        }
    };
    ring(y0, true);                      // floor, up
    ring(y1, false);                     // ceiling, down
    shapes::quad(m, {}, a, b, f, e, 0);  // back, facing +z
    shapes::quad(m, {}, c, d, h, g, 0);  // front, facing -z
    shapes::quad(m, {}, d, a, e, h, 0);  // left, facing +x
    shapes::quad(m, {}, b, c, g, f, 0);  // right, facing -x
    world.add(std::move(surround));
}

void describeSkirting(World& world) {
    WorldObject o;
    o.modelFile = "room/skirting.obj";
    o.textureFile = "obj_textures/room_skirting.tga";
    o.model.textureSize = 256;
    ObjectBuilder b(o);
    const int white = b.material(paint::material("skirting", paint::solid(rgb(244, 240, 230), 7, 0.03), 30));
    const double h = 6, d = 1.2;
    struct Run {
        double x0, x1, z0, z1, base;
    };
    // The runs meet at the corners without overlapping (overlapping, their
    // tops lay in one plane and flickered).
    const Run runs[] = {
        {roomLeft, roomLeft + d, roomBack, roomFront, podiumY},               // left wall, podium
        {roomLeft + d, podiumEdgeX, roomBack, roomBack + d, podiumY},         // back wall, podium part
        {podiumEdgeX, roomRight - d, roomBack, roomBack + d, floorY},         // back wall, floor part
        {roomRight - d, roomRight, roomBack, roomFront, floorY},              // right wall
        {podiumFrontEdgeX, roomRight - d, roomFront - d, roomFront, floorY},  // front wall, floor part
        {roomLeft + d, podiumFrontEdgeX, roomFront - d, roomFront, podiumY},  // front wall, podium part
    };
    for (const Run& r : runs)
        b.box({r.x0, r.base, r.z0}, {r.x1, r.base + h, r.z1},
              shapes::BoxPaint{white, white, white, white, white, white, true, false}, Collide::Block);
    world.add(std::move(o));
}

void describeWindow(World& world) {
    // The frame and the pane sit in the opening of the right wall.
    WorldObject frame;
    frame.modelFile = "room/window_frame.obj";
    frame.textureFile = "obj_textures/room_window_frame.tga";
    frame.model.textureSize = 256;
    ObjectBuilder f(frame);
    const int wood = f.material(paint::material("frame", paint::wood(rgb(250, 248, 242), rgb(226, 222, 212), 3), 20));
    const double x = roomRight + 4, wz0 = -146.7, wz1 = -72.3, wy0 = 58, wy1 = 146;
    const shapes::BoxPaint all = shapes::sameOnAllFaces(wood);
    // The bars meet without overlapping: the sill and head rails run the
    // full width, the stiles and the mullion stand between them, and the
    // transom runs between the stiles and the mullion. (Overlapping bars put
    // their faces in one plane, where the two fought for the pixel.)
    const double wzm = (wz0 + wz1) / 2, wym = (wy0 + wy1) / 2;
    f.box({x - 1, wy0, wz0}, {x + 1, wy0 + 3, wz1}, all, Collide::None);
    f.box({x - 1, wy1 - 3, wz0}, {x + 1, wy1, wz1}, all, Collide::None);
    f.box({x - 1, wy0 + 3, wz0}, {x + 1, wy1 - 3, wz0 + 3}, all, Collide::None);
    f.box({x - 1, wy0 + 3, wz1 - 3}, {x + 1, wy1 - 3, wz1}, all, Collide::None);
    f.box({x - 1, wy0 + 3, wzm - 1.5}, {x + 1, wy1 - 3, wzm + 1.5}, all, Collide::None);
    f.box({x - 1, wym - 1.2, wz0 + 3}, {x + 1, wym + 1.2, wzm - 1.5}, all, Collide::None);
    f.box({x - 1, wym - 1.2, wzm + 1.5}, {x + 1, wym + 1.2, wz1 - 3}, all, Collide::None);
    // The window sill inside the room, reaching into the opening: it lies on
    // the opening's bottom, not in its plane, where the two would fight for
    // every pixel.
    f.box({roomRight - 6, wy0 - 2.5, wz0 - 4}, {roomRight + 3, wy0 + 0.3, wz1 + 4}, all, Collide::None);
    world.add(std::move(frame));

    // What lies outside: a garden in the afternoon, on a board behind the opening.
    WorldObject view;
    view.modelFile = "room/window_view.obj";
    view.textureFile = "obj_textures/room_window_view.tga";
    view.model.textureSize = 512;
    const int garden = view.model.use(paint::picture(
        "garden",
        [](int w, int h) {
            Image img = makeImage(w, h);
            fill(img, verticalGradient(rgb(120, 175, 235), rgb(215, 232, 245), 0, h * 0.62f));
            fillRect(img, {0, h * 0.62f, float(w), float(h)},
                     verticalGradient(rgb(120, 170, 90), rgb(80, 130, 60), h * 0.62f, float(h)));
            for (int i = 0; i < 7; ++i) {
                const float cx = w * (0.08f + 0.14f * i) + hashNoise(i, 1, 9) * w * 0.05f;
                const float r = w * (0.07f + 0.04f * hashNoise(i, 2, 9));
                fillRect(img, {cx - w * 0.012f, h * 0.5f, cx + w * 0.012f, h * 0.66f}, rgb(110, 80, 55));
                fillCircle(img, {cx, h * 0.48f}, r, rgb(70 + i * 6, 130 + i * 4, 70));
                fillCircle(img, {cx - r * 0.4f, h * 0.44f}, r * 0.7f, rgb(90 + i * 6, 150, 80));
            }
            for (int i = 0; i < 4; ++i) {
                const float cx = w * (0.15f + 0.22f * i), cy = h * (0.12f + 0.05f * (i % 2));
                fillEllipse(img, {cx, cy}, w * 0.08f, h * 0.035f, rgb(250, 250, 252, 0.9f));
                fillEllipse(img, {cx + w * 0.04f, cy - h * 0.02f}, w * 0.05f, h * 0.03f, rgb(250, 250, 252, 0.9f));
            }
            fillCircle(img, {w * 0.82f, h * 0.14f}, w * 0.05f, rgb(255, 244, 200));
            return img;
        },
        1.6, false));
    // Facing into the room (-x): the side the game draws. Facing away, it was
    // culled, and the window showed the hall's plain wall behind it.
    shapes::quad(view.model, {}, {roomRight + 40, 20, -180}, {roomRight + 40, 20, -40}, {roomRight + 40, 190, -40},
                 {roomRight + 40, 190, -180}, garden);
    world.add(std::move(view));

    WorldObject pane;
    pane.modelFile = "room/window_pane.obj";
    pane.textureFile = "obj_textures/room_window_pane.tga";
    pane.group = LevelGroup::Transparent;
    pane.model.textureSize = 128;
    const int glass = pane.model.use(paint::material("pane", paint::glass(rgb(210, 230, 245), 0.18f, 5), 0, false));
    shapes::quad(pane.model, {}, {x, wy0, wz1}, {x, wy0, wz0}, {x, wy1, wz0}, {x, wy1, wz1}, glass, true);
    world.add(std::move(pane));
}

}  // namespace

void describeRoomShell(World& world) {
    const Material floorTop =
        paint::material("boards", paint::floorboards(rgb(214, 170, 118), rgb(150, 100, 60), 17, 4), 48);
    const Material floorSide = paint::material("floor_edge", paint::wood(rgb(170, 120, 75), rgb(120, 80, 45), 19), 30);
    addPieces(world, "floor", floorTop, floorSide, floorPieces, 1024);
    addPieces(world, "podium", paint::material("podium_carpet", paint::carpet(rgb(196, 72, 64), 23), 40),
              paint::material("podium_side", paint::wood(rgb(236, 214, 170), rgb(196, 160, 110), 29, 1.0f, true), 25),
              podiumPieces, 512);
    const Material pitTop = paint::material("pit_carpet", paint::carpet(rgb(70, 110, 190), 31), 40);
    const Material pitSide =
        paint::material("pit_wall", paint::fabric(rgb(90, 150, 210), rgb(70, 125, 190), 37, 24), 25);
    addPieces(world, "pit", pitTop, pitSide, pitPieces, 512);
    describeBedrock(world);
    describeWalls(world);
    describeSurroundings(world);
    describeSkirting(world);
    describeWindow(world);
}
