// Collision meshes from the world's solids.
//
// Every piece of furniture that the car can touch is described as one or more
// solids: convex prisms standing on the floor plan, with a top and a bottom
// height (planes, so ramps are solids too). The game's ground query finds the
// highest up-facing surface under a probe and treats an up-facing surface
// above it, with nothing to stand on within reach, as a wall. So the meshes
// hold exactly:
//   - the top of every walkable solid, facing up, with the footprints of the
//     solids that stand on it (or pass through it, or hang too low above it
//     for the car to pass) cut out: the car meets their tops as walls;
//   - the bottom of every overhanging solid, facing down: the car passes under.
// Sides are never needed. The result is split into the seven floor-plan
// regions of the game; a triangle goes into every region it touches.
//
// Depends on geometry.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "contract/model_files.h"
#include "tools/datagen/world/geometry.h"

// A height over the floor plan: y = a + b·x + c·z.
struct HeightPlane {
    double a = 0, b = 0, c = 0;
    double at(double x, double z) const { return a + b * x + c * z; }
    static HeightPlane flat(double y) { return {y, 0, 0}; }
    static HeightPlane through(Vec3 p, Vec3 q, Vec3 r);
};

struct Solid {
    std::vector<Vec2> footprint;  // convex outline in (x, z), either orientation
    HeightPlane top, bottom;
    bool walkable = true;    // its top is a surface
    bool underside = false;  // its bottom faces down into the mesh (an overhang)
    bool blocks = true;      // cuts the surfaces it stands on or hangs low over
    bool cuttable = true;    // false: its top stays whole whatever stands on it (the bedrock)
    std::string owner;       // the object it belongs to (for messages and the map)
};

// The car's height with a little room: a solid hanging lower than this over a
// surface cuts it (the car cannot pass under), a higher one does not.
inline constexpr double carClearance = 9.0;

// The floor-plan regions of the seven collision files, in file order.
inline constexpr int collisionRegionCount = 7;
inline constexpr const std::array<const char*, collisionRegionCount>& collisionFileNames = names::collisionFiles;

struct RegionRect {
    double x0, x1, z0, z1;  // x0 < x1, z0 < z1; large numbers stand for "unbounded"
};
// The area each collision file answers for (closed rectangles; the game's
// boundaries between them are strict, so a region's own edge belongs to it).
RegionRect collisionRegionRect(int region);

struct CollisionTriangle {
    Vec3 p[3];
    bool up = true;
    std::string owner;
};

struct CollisionMeshData {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
};

// The surfaces of the whole room, before the split into regions.
std::vector<CollisionTriangle> collisionSurfaces(const std::vector<Solid>& solids);

// The seven region meshes. Throws when a triangle edge would lie on one of the
// lines the car runs along exactly after a reset (a probe on an edge finds no floor).
std::array<CollisionMeshData, collisionRegionCount> splitIntoRegions(const std::vector<CollisionTriangle>& surfaces);

// The x lines the car's wheels run along after the resets (heading 0 keeps x exact).
inline constexpr std::array<double, 4> resetWheelLines = {0.0, 4.3256, 148.5, 152.8256};

// Convex polygon helpers, exposed for the map and the tests.
namespace polygon {
double signedArea(const std::vector<Vec2>& p);  // shoelace in (x, z)
std::vector<Vec2> intersection(const std::vector<Vec2>& p, const std::vector<Vec2>& clip);
std::vector<std::vector<Vec2>> difference(const std::vector<Vec2>& p, const std::vector<Vec2>& cutter);
bool contains(const std::vector<Vec2>& p, Vec2 q);  // strictly inside
}  // namespace polygon
