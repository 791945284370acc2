// The car's roads between the levels: two orange toy-car tracks (the climb
// from the podium to the top of the bookcase, and the jump ramp from the pit
// to the television sideboard) and the painted wooden toy blocks used as
// ramps everywhere else. Tracks are cut into short straight pieces, each a
// solid whose top is the road and whose underside faces down, so the car can
// pass under a high track; plastic pillars carry them. Depends on describe.h,
// layout.h and painters.h.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/datagen/world/describe.h"
#include "tools/datagen/world/layout.h"
#include "tools/datagen/world/painters.h"

namespace {

using namespace layout;

// A rise with gentle ends: flat until `flat`, then easing in over `easeIn`,
// climbing straight, and easing out over `easeOut` to reach `y1` at `length`.
std::function<double(double)> easedRise(double y0, double y1, double length, double flat, double easeIn,
                                        double easeOut) {
    const double run = length - flat;
    const double slope = (y1 - y0) / (run - easeIn / 2 - easeOut / 2);
    return [=](double d) {
        const double r = d - flat;
        if (r <= 0) return y0;
        if (r < easeIn) return y0 + slope * r * r / (2 * easeIn);
        if (r < run - easeOut) return y0 + slope * easeIn / 2 + slope * (r - easeIn);
        if (r < run) return y1 - slope * (run - r) * (run - r) / (2 * easeOut);
        return y1;
    };
}

struct TrackPlan {
    std::string name;
    Vec2 start;      // centre of the track's start, (x, z)
    double heading;  // the car's heading when driving up it
    double length;
    double halfWidth;
    std::function<double(double)> height;               // the road's height along the track
    double baseY;                                       // the ground under the track's start
    double endClipZ;                                    // the track ends on this line (z), or 0 for none
    std::vector<double> pillars;                        // distances of the supports
    std::function<double(double, double)> groundUnder;  // ground height under a point, for the pillars
};

constexpr double trackThickness = 1.2;
// The road is drawn this far above the piece's solid top (the car's ground).
constexpr double roadLift = 0.02;

double thicknessAt(double d) { return std::min(trackThickness, d * 0.3); }

// A convex polygon clipped to z >= limit (the side towards the room's front).
std::vector<Vec2> clipToZ(const std::vector<Vec2>& poly, double limit) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const bool ina = a.y >= limit, inb = b.y >= limit;
        if (ina) out.push_back(a);
        if (ina != inb) out.push_back(a + (b - a) * ((limit - a.y) / (b.y - a.y)));
    }
    return out;
}

void buildTrack(World& world, const TrackPlan& plan) {
    WorldObject top;
    top.modelFile = "tracks/" + plan.name + ".obj";
    top.textureFile = "obj_textures/track_" + plan.name + ".tga";
    top.model.tiled = true;
    top.model.roomProjection = false;
    top.model.textureSize = 256;
    top.model.use(paint::material("track", paint::raceTrack(61), 24));
    WorldObject body;
    body.modelFile = "tracks/" + plan.name + "_body.obj";
    body.textureFile = "obj_textures/track_" + plan.name + "_body.tga";
    body.model.textureSize = 256;
    ObjectBuilder b(body);
    const int orange = b.material(paint::material("orange", paint::plastic(rgb(240, 105, 15), 63), 10));
    const int grey = b.material(paint::material("pillar", paint::plastic(rgb(150, 155, 165), 65), 10));

    const double th = radians(plan.heading);
    const Vec2 forward{std::sin(th), -std::cos(th)};
    const Vec2 right{std::cos(th), std::sin(th)};
    auto at = [&](double d, double side) { return plan.start + forward * d + right * side; };

    // Short pieces where the road bends, longer ones where it runs straight.
    std::vector<double> cuts{0};
    while (cuts.back() < plan.length - 1e-9) {
        const double d = cuts.back();
        const double bend = std::abs(plan.height(d + 1) - 2 * plan.height(d) + plan.height(std::max(0.0, d - 1)));
        cuts.push_back(std::min(plan.length, d + (bend > 0.002 || d < 6 ? 2.0 : 4.0)));
    }

    Patch road;
    road.material = 0;
    double across = 2 * plan.halfWidth;
    road.tExtent = across;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double d0 = cuts[i], d1 = cuts[i + 1];
        const Vec2 l0 = at(d0, -plan.halfWidth), r0 = at(d0, plan.halfWidth), l1 = at(d1, -plan.halfWidth),
                   r1 = at(d1, plan.halfWidth);
        const double h0 = plan.height(d0), h1 = plan.height(d1);
        const double t0 = thicknessAt(d0), t1 = thicknessAt(d1);
        const HeightPlane topPlane = HeightPlane::through({l0.x, h0, l0.y}, {r0.x, h0, r0.y}, {l1.x, h1, l1.y});
        HeightPlane bottomPlane = topPlane;
        if (t0 == t1)
            bottomPlane.a -= t0;
        else
            bottomPlane = HeightPlane::through({l0.x, h0 - t0, l0.y}, {r0.x, h0 - t0, r0.y}, {l1.x, h1 - t1, l1.y});
        std::vector<Vec2> outline{l0, r0, r1, l1};
        if (plan.endClipZ != 0) outline = clipToZ(outline, plan.endClipZ);
        if (outline.size() < 3) continue;
        if (polygon::signedArea(outline) > 0) std::reverse(outline.begin(), outline.end());
        // Pieces lying on the ground are plain blocks; raised ones let the car pass beneath.
        const bool raised = std::min(h0 - t0, h1 - t1) > plan.baseY + 0.5;
        const Collide collide = raised ? Collide::Overhang : Collide::Block;
        // The road is the piece's top: a lid under it would only be drawn to
        // be hidden, a layer of pixels in every frame that shows the track.
        // The sides rise to the road's edge, so no gap opens between them.
        b.coveredSlab(outline, topPlane, bottomPlane, orange, orange, collide, raised, roadLift);
        // The drawn road: along the track in s, across it in t.
        const int first = static_cast<int>(road.vertices.size());
        for (const Vec2& q : outline) {
            const Vec2 rel = q - plan.start;
            road.vertices.push_back(
                {{q.x, topPlane.at(q.x, q.y) + roadLift, q.y}, dot(rel, forward), dot(rel, right) + plan.halfWidth});
        }
        for (size_t k = 1; k + 1 < outline.size(); ++k)
            road.triangles.insert(road.triangles.end(),
                                  {first, first + static_cast<int>(k), first + static_cast<int>(k + 1)});
    }
    road.sExtent = plan.length;
    road.shade = 1.0;
    // Every piece was wound up-facing; the road follows the pieces.
    top.model.patches.push_back(road);

    for (double d : plan.pillars) {
        const Vec2 c = at(d, 0);
        const double ground = plan.groundUnder(c.x, c.y);
        // The pillar stops just under the lowest part of the road above it,
        // so it carries the road without cutting a hole into it.
        const double under = std::min(plan.height(d - 1.3), plan.height(d + 1.3)) - thicknessAt(d) - 0.05;
        b.cylinder({c.x, ground, c.y}, 1.1, under - ground, 12, grey, grey, grey, Collide::Block);
    }
    world.add(std::move(top));
    world.add(std::move(body));
}

enum class Rise { TowardsMinusZ, TowardsPlusZ, TowardsMinusX, TowardsPlusX };

struct Wedge {
    const char* name;
    double x0, x1, z0, z1;
    double low, high, bottom;
    Rise rise;
    Color colour;
};

// The toy blocks: where each ramp lies, which way it climbs and its paint.
const Wedge wedges[] = {
    {"ramp_podium_front", podiumFrontEdgeX, rampAX1, rampAZ0, rampAZ1, floorY, podiumY, floorY, Rise::TowardsMinusX,
     rgb(60, 120, 210)},
    {"ramp_podium_back", podiumEdgeX, rampBX1, rampBZ0, rampBZ1, floorY, podiumY, floorY, Rise::TowardsMinusX,
     rgb(230, 180, 40)},
    {"ramp_pit", pitRampX0, pitRampX1, pitRampZ0, pitZ1, pitY, floorY, pitY, Rise::TowardsPlusZ, rgb(60, 170, 90)},
    {"ramp_deep", deepRampX0, deepRampX1, deepRampZ0, deepZ0, deepPitY, pitY, deepPitY, Rise::TowardsMinusZ,
     rgb(220, 70, 60)},
    {"ramp_radio", radioRampX0, radioRampX1, radioRampZ0, radioRampZ1, podiumY, radioShelfY, podiumY,
     Rise::TowardsMinusZ, rgb(230, 180, 40)},
    {"ramp_letter_l", -1.4, 10.2, -218.3, -196.3, podiumY, 21.0, podiumY, Rise::TowardsMinusZ, rgb(220, 70, 60)},
    {"ramp_letter_e", 39.7, 52.3, -219.6, -197.2, floorY, 12.09, floorY, Rise::TowardsMinusZ, rgb(60, 120, 210)},
    {"ramp_crate", 119.6, 131.8, crateZ1, -169.8, floorY, crateTop, floorY, Rise::TowardsMinusZ, rgb(60, 170, 90)},
    {"ramp_shoebox", 137.4, shoeboxX0, sideboardFrontZ, shoeboxZ1, crateTop, shoeboxTop, floorY, Rise::TowardsPlusX,
     rgb(220, 70, 60)},
};

void buildWedge(World& world, const Wedge& w) {
    WorldObject o;
    o.modelFile = std::string("ramps/") + w.name + ".obj";
    o.textureFile = std::string("obj_textures/") + w.name + ".tga";
    o.model.textureSize = 256;
    ObjectBuilder b(o);
    const uint32_t seed = static_cast<uint32_t>(w.x0 * 7 + w.z0 * 3) & 0xffff;
    const int top = b.material(paint::material(
        "top", paint::wood(mix(w.colour, rgb(255, 255, 255), 0.12f), scaled(w.colour, 0.8f), seed, 0.5f), 30));
    const int side =
        b.material(paint::material("side", paint::wood(w.colour, scaled(w.colour, 0.75f), seed + 1, 0.5f), 30));
    Vec3 p0, p1, p2;  // three points of the sloped top
    switch (w.rise) {
    case Rise::TowardsMinusZ: p0 = {w.x0, w.low, w.z1}, p1 = {w.x1, w.low, w.z1}, p2 = {w.x0, w.high, w.z0}; break;
    case Rise::TowardsPlusZ: p0 = {w.x0, w.low, w.z0}, p1 = {w.x1, w.low, w.z0}, p2 = {w.x0, w.high, w.z1}; break;
    case Rise::TowardsMinusX: p0 = {w.x1, w.low, w.z0}, p1 = {w.x1, w.low, w.z1}, p2 = {w.x0, w.high, w.z0}; break;
    case Rise::TowardsPlusX: p0 = {w.x0, w.low, w.z0}, p1 = {w.x0, w.low, w.z1}, p2 = {w.x1, w.high, w.z0}; break;
    }
    b.slab(rectangle(w.x0, w.x1, w.z0, w.z1), HeightPlane::through(p0, p1, p2), HeightPlane::flat(w.bottom), top, side,
           side, Collide::Block, false);
    world.add(std::move(o));
}

// The ground under the jump track's pillars: pit floor, room floor or crate.
double jumpGround(double x, double z) {
    if (x > crateX0 && x < crateX1 && z < crateZ1 && z > sideboardFrontZ) return crateTop;
    if (x > pitX0 && x < pitX1 && z > pitZ0 && z < pitZ1) return pitY;
    return floorY;
}

}  // namespace

void describeTracksAndRamps(World& world) {
    for (const Wedge& w : wedges) buildWedge(world, w);

    // The climb: from the podium's front strip up to the top of the bookcase,
    // running towards -x (heading 270) where the game makes climbing easier.
    TrackPlan climb;
    climb.name = "climb";
    climb.start = {climbFootX, (climbZ0 + climbZ1) / 2};
    climb.heading = 270;
    climb.length = climbFootX - bookcaseFrontX;
    climb.halfWidth = (climbZ1 - climbZ0) / 2;
    climb.height = easedRise(podiumY, bookcaseTop, climb.length, 0, 10, 8);
    climb.baseY = podiumY;
    climb.endClipZ = 0;
    // Distances along the track; the second stands clear of the way under the
    // track between the lamp and the front of the podium.
    climb.pillars = {18.3, 63.5};
    climb.groundUnder = [](double, double) { return podiumY; };
    buildTrack(world, climb);

    // The jump: flat on the pit floor through the jump's trigger, then up
    // out of the pit at one steady slope, over the sideboard's front edge and
    // through the television switch's trigger, ending above the sideboard.
    TrackPlan jump;
    jump.name = "jump";
    jump.start = jumpTrackStart();
    jump.heading = jumpHeading;
    jump.length = jumpTotalLength;
    jump.halfWidth = jumpHalfWidth;
    const double th = radians(jumpHeading);
    const double switchAlong = (-216.77 - jump.start.y) / -std::cos(th);
    const double lipY = pitY + 0.3;
    const double slope = (jumpSwitchHeight - lipY) / (switchAlong - jumpFlat - jumpEaseIn / 2);
    const auto rise = easedRise(lipY, lipY + slope * (jumpTotalLength - jumpFlat - jumpEaseIn / 2), jumpTotalLength,
                                jumpFlat, jumpEaseIn, 0);
    jump.height = [rise](double d) {
        if (d < 1.0) return pitY + 0.3 * d;  // a lip from the carpet onto the plastic
        return rise(d);
    };
    jump.baseY = pitY;
    jump.endClipZ = 0;
    jump.pillars = {52.0, 84.0, 100.5};
    jump.groundUnder = jumpGround;
    buildTrack(world, jump);
}
