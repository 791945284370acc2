// world_map: draws the room seen from above as a PNG — the collision
// surfaces coloured by height, the seven collision regions, the 21 trigger
// cubes and the route of every task — from a generated data folder, the
// game's mission table and the world's route table. Used for docs/world.md:
//
//     world_map DATA_FOLDER OUTPUT.png
//
// Depends on the collision set, the missions' table, the route table and the
// data generator's image toolkit.
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "collision/collision.h"
#include "missions/missions.h"
#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/image.h"
#include "tools/datagen/common/text.h"
#include "tools/datagen/world/routes.h"

namespace {

constexpr float scale = 3.2f;  // pixels per room unit
constexpr float margin = 40;
constexpr double roomX0 = -82, roomX1 = 252, roomZ0 = -274, roomZ1 = 32;
// The world behind the television is drawn beside the room, moved up.
constexpr double tvX0 = 118, tvX1 = 184, tvZ0 = -552, tvZ1 = -364;
// Moves x 118..184 to 278..344, right of the room's edge at 252, and z -552..-364 to -252..-64,
// within the room's own z range.
constexpr double tvShiftX = 160, tvShiftZ = 300;

struct MapPoint {
    float x, y;
};

// The limit lies in the gap between the room's far edge (-274) and the nearest television z
// (-364), so z alone tells the two apart.
bool inTvWorld(double z) { return z < -300; }

// Room units to pixels, with z growing down the image and 40 extra pixels at the top for the
// title. Room point (0, 0) lands at (302.4, 956.8). Television points are shifted here, so callers
// pass unshifted coordinates.
MapPoint toMap(double x, double z) {
    if (inTvWorld(z)) {
        x += tvShiftX;
        z += tvShiftZ;
    }
    return {margin + static_cast<float>((x - roomX0) * scale), margin + 40 + static_cast<float>((z - roomZ0) * scale)};
}

// Blends linearly between the two stops around y; heights beyond either end take the end colour. A
// height of 5 lies halfway between the stops at 0 and 10. The stops must stay in strictly
// ascending order, or the search picks the wrong pair or divides by zero.
Color heightColour(double y) {
    struct Stop {
        double y;
        Color c;
    };
    const Stop stops[] = {{-50, rgb(20, 30, 70)},  {-40, rgb(40, 70, 150)}, {-22, rgb(80, 130, 210)},
                          {0, rgb(215, 180, 125)}, {10, rgb(205, 90, 80)},  {12.5, rgb(220, 140, 70)},
                          {22, rgb(230, 200, 80)}, {32, rgb(150, 200, 90)}, {50, rgb(90, 190, 170)},
                          {70, rgb(245, 245, 245)}};
    if (y <= stops[0].y) return stops[0].c;
    for (size_t i = 1; i < std::size(stops); ++i)
        if (y <= stops[i].y)
            return mix(stops[i - 1].c, stops[i].c,
                       static_cast<float>((y - stops[i - 1].y) / (stops[i].y - stops[i - 1].y)));
    return stops[std::size(stops) - 1].c;
}

// A surface triangle already in pixels; height stays in room units, for both the drawing order and
// the colour.
struct Tri {
    MapPoint p[3];
    double height;
};

TextStyle labelStyle(float size, Color colour) {
    TextStyle s;
    s.face = FontFace::SansBold;
    s.size = size;
    s.color = colour;
    s.outline = rgb(255, 255, 255, 0.85f);
    s.outlineWidth = 2;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: world_map DATA_FOLDER OUTPUT.png\n");
        return 2;
    }
    CollisionSet set;
    loadCollisionSet(set, argv[1]);
    buildMissionTable();

    // The image's far corner: the shifted television edge and the room's near edge. The shift is
    // added by hand because roomZ1 is not a television z, so toMap leaves x alone. This gives
    // about (1403, 1059) and an image of 1453 by 1169, the extra 70 pixels below holding the
    // legend.
    const MapPoint far = toMap(tvX1 + tvShiftX, roomZ1);
    const int width = static_cast<int>(far.x + margin + 10), height = static_cast<int>(far.y + margin + 70);
    Image map = makeImage(width, height, rgb(250, 248, 242));
    TextStyle title = labelStyle(26, rgb(40, 40, 50));
    drawText(map, "Roomdrive: the room from above", margin, 42, title);

    // Surfaces, lowest first, so what lies higher covers what lies below it.
    std::vector<Tri> tris;
    for (int m = 0; m < CollisionSet::meshCount; ++m) {
        const CollisionMesh& mesh = set.meshes[m];
        for (int t = 0; t < mesh.triangleCount; ++t) {
            // Only upward faces count as ground; other faces would paint over it when seen from
            // above.
            if (!mesh.facesUp[t]) continue;
            Tri tri;
            double y = 0, zMin = 1e9;
            for (int k = 0; k < 3; ++k) {
                const int i = mesh.mesh.indices[3 * t + k];
                const double x = mesh.mesh.positions[3 * i], z = mesh.mesh.positions[3 * i + 2];
                // Summing a third of each corner's y gives the triangle's mean height.
                y += mesh.mesh.positions[3 * i + 1] / 3;
                zMin = std::min(zMin, z);
                tri.p[k] = toMap(x, z);
            }
            tri.height = y;
            if (y < -47) continue;  // the bedrock under everything
            tris.push_back(tri);
        }
    }
    // There is no depth test, so the drawing order alone decides what is visible. The stable sort
    // keeps triangles of equal height in mesh order, so the same data gives the same picture.
    std::stable_sort(tris.begin(), tris.end(), [](const Tri& a, const Tri& b) { return a.height < b.height; });
    for (const Tri& t : tris) {
        const std::vector<Point> poly{{t.p[0].x, t.p[0].y}, {t.p[1].x, t.p[1].y}, {t.p[2].x, t.p[2].y}};
        fillPolygon(map, poly, heightColour(t.height));
    }

    // Region boundaries of the seven collision files.
    const Color regionLine = rgb(60, 60, 60, 0.6f);
    // Ends are in room units, the width in pixels. Both ends must lie on the same side of the
    // television limit, or only one of them would be shifted.
    auto line = [&](double x0, double z0, double x1, double z1, Color c, float w) {
        const MapPoint a = toMap(x0, z0), b = toMap(x1, z1);
        drawLine(map, {a.x, a.y}, {b.x, b.y}, w, c);
    };
    line(24, roomZ1, 24, roomZ0, regionLine, 1.5f);
    line(roomX0, -108, 24, -108, regionLine, 1.5f);
    line(24, -170, roomX1, -170, regionLine, 1.5f);
    line(24, -260.6, roomX1, -260.6, regionLine, 1.5f);
    line(111, -170, 111, -260.6, regionLine, 1.5f);
    line(165, -170, 165, roomZ1, regionLine, 1.5f);
    TextStyle regionText = labelStyle(13, rgb(60, 60, 60));
    const struct {
        const char* name;
        double x, z;
    } regions[] = {{"part1_easier", -78, 27}, {"part2", -78, -113}, {"part3", 28, -175},           {"part4", 115, -175},
                   {"part5", 169, 27},        {"part6", 28, 27},    {"raum_collision_2", 28, -265}};
    for (const auto& r : regions) {
        const MapPoint p = toMap(r.x, r.z);
        drawText(map, r.name, p.x + 2, p.y + 14, regionText);
    }
    const MapPoint tvLabel = toMap(tvX0, tvZ1 - 2);
    drawText(map, "raum_collision_2 (behind the television)", tvLabel.x, tvLabel.y + 14, regionText);

    // Routes: one colour each, from the start placement through the waypoints.
    const Color routeColours[] = {rgb(200, 30, 120), rgb(30, 110, 200), rgb(20, 150, 60), rgb(150, 60, 200),
                                  rgb(230, 110, 0),  rgb(0, 150, 160),  rgb(120, 80, 20), rgb(90, 90, 90)};
    for (size_t r = 0; r < routes::table.size(); ++r) {
        const routes::Route& route = routes::table[r];
        // The eight colours repeat, so the ninth route shares the first one's; the number at the
        // start tells them apart.
        const Color c = withAlpha(routeColours[r % std::size(routeColours)], 0.85f);
        // Heading 0 faces towards -z: the axle point is then 7.7232 ahead in -z and 2.1628 to the
        // side in +x.
        const double th = route.start.heading * 3.141592653589793 / 180;
        // The route's line runs through the front axle's midpoint.
        double px = route.start.x + 7.7232 * std::sin(th) + 2.1628 * std::cos(th);
        double pz = route.start.z - 7.7232 * std::cos(th) + 2.1628 * std::sin(th);
        std::vector<Point> path{{toMap(px, pz).x, toMap(px, pz).y}};
        for (const routes::Waypoint& w : route.waypoints) {
            // Entering or leaving the television world drops the points gathered so far, so no
            // line runs across the gap between the two drawings. What gets drawn is the stretch
            // after the last crossing.
            if (inTvWorld(w.z) != inTvWorld(pz)) path.clear();
            const MapPoint m = toMap(w.x, w.z);
            path.push_back({m.x, m.y});
            px = w.x;
            // Kept so that the next waypoint is compared with this one, not with the start.
            pz = w.z;
        }
        // A single point, as can remain after a crossing, makes no line.
        if (path.size() >= 2) drawPolyline(map, path, 2.2f, c);
        const MapPoint s = toMap(route.start.x, route.start.z);
        fillCircle(map, {s.x, s.y}, 4, c);
        // Routes are numbered from 1 here, while the cubes below carry their table index from 0.
        drawText(map, std::to_string(r + 1), s.x + 5, s.y - 4, labelStyle(12, c));
    }

    // Trigger cubes with their table numbers.
    for (int i = 0; i < missionTargetCount; ++i) {
        const MissionTarget& t = missionTable().targets[i];
        // The target's x and z are its low corner, which becomes the square's upper left on the
        // map.
        const MapPoint a = toMap(t.x, t.z), b = toMap(t.x + t.size, t.z + t.size);
        strokeRoundedRect(map, {a.x, a.y, b.x, b.y}, 1, 2.0f, rgb(220, 20, 20));
        drawText(map, std::to_string(i), b.x + 2, a.y + 11, labelStyle(12, rgb(200, 20, 20)));
    }
    // Where the game puts the car.
    for (const auto& p : {std::pair<double, double>{0, -15}, {148.5, -401}, {130.5, -202}}) {
        // Given in game coordinates: the landing at z -401 is shifted by toMap like any other
        // television point.
        const MapPoint m = toMap(p.first, p.second);
        fillCircle(map, {m.x, m.y}, 6, rgb(0, 0, 0));
        // The smaller white disc over the black one leaves a ring three pixels wide.
        fillCircle(map, {m.x, m.y}, 3, rgb(255, 255, 255));
    }

    // Legend: heights, cubes, routes.
    const float ly = static_cast<float>(height - 50);
    TextStyle legend = labelStyle(13, rgb(40, 40, 50));
    float lx = margin;
    drawText(map, "ground height:", lx, ly + 14, legend);
    lx += 110;
    for (double y : {-40.0, -22.0, 0.0, 10.0, 12.0, 21.0, 32.0, 45.0, 68.0}) {
        // Swatches take their colours from the same function as the surfaces, so a change to the
        // stops shows in both.
        fillRect(map, {lx, ly, lx + 22, ly + 18}, heightColour(y));
        drawText(map, std::to_string(static_cast<int>(y)), lx + 26, ly + 14, legend);
        lx += 62;
    }
    drawText(map,
             "red squares: trigger cubes (mission table index); coloured lines: the task routes (route number at "
             "the start); black rings: start and teleport landings",
             margin, ly + 40, labelStyle(12, rgb(40, 40, 50)));

    // Four bytes per pixel, rows packed without padding, hence the stride of width times 4. The
    // writer returns 0 on failure, which ends the program with 1; wrong arguments end it with 2.
    if (!stbi_write_png(argv[2], map.width, map.height, 4, map.pixels.data(), map.width * 4)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
