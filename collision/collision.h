// Collision: the room's seven collision meshes and the queries the car motion
// and the glass mission make against them (ground height under a probe, wall
// contact, pushable glass boxes).
//
// This is the one header other subsystems include. Every query exists twice:
// on an explicit CollisionSet (tests and benchmarks build their own) and on
// the process-wide set reached through collisionSet(), which is what the game
// uses. Depends on assets (Mesh, loadMesh, SceneObject).
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "assets/mesh.h"
#include "collision/triangle_grid.h"
#include "contract/model_files.h"

struct SceneObject;

// Heights meaning "no surface below" and "nothing above yet".
inline constexpr double noSurfaceBelow = std::numeric_limits<double>::lowest();
inline constexpr double noSurfaceAbove = std::numeric_limits<double>::max();

// One collision file and what is derived from it at load time.
struct CollisionMesh {
    bool blocked = false;       // a ground query met a wall since clearContacts
    Mesh mesh;                  // positions and indices are all that is used
    int triangleCount = 0;      // indexCount / 3, a remainder is ignored
    std::vector<bool> facesUp;  // normal's y strictly above 0
    std::vector<TriangleBounds> triangleBounds;
    TriangleGrid grid;  // columns 0: queries scan every triangle
};

// An axis-aligned box around one pushable scene object (a glass).
struct PushBox {
    bool active = true;    // cleared for good when the glass topples
    int objectIndex = -1;  // into the game's scene object list
    std::array<float, 3> min{};
    std::array<float, 3> max{};
};

struct CollisionSet {
    static constexpr int meshCount = 7;
    std::array<CollisionMesh, meshCount> meshes;  // index = region of collisionRegionFor
    std::vector<PushBox> pushBoxes;               // creation order
    int currentPushBox = -1;                      // -1: none
    int fallTiltZ = 0;                            // degrees: -90, 0 or 90
    int fallTiltX = 0;
};

// The collision files, in mesh index order, relative to the working directory.
inline constexpr const std::array<const char*, CollisionSet::meshCount>& collisionFiles = names::collisionFiles;

// --- The set and its meshes -------------------------------------------------

// The process-wide set. It starts with seven empty meshes and no push boxes;
// the game's start-up fills it with loadCollisionSet().
CollisionSet& collisionSet();

// Puts the process-wide set back to its empty start state.
void resetCollisionSet();

// Builds one record from a mesh already in memory: facesUp, triangleBounds and
// the triangle grid. blocked starts false.
CollisionMesh buildCollisionMesh(const Mesh& mesh);

// Reads the seven collision files (relative to the working directory) into the
// process-wide set, with an empty push box list.
void loadCollisionSet();

// The same into the given set, with the files looked up under dataFolder
// (the folder that holds models/); an empty folder means the working directory.
void loadCollisionSet(CollisionSet& set, const std::string& dataFolder);

// --- Geometry ---------------------------------------------------------------

struct PointXZ {
    double x = 0.0;
    double z = 0.0;
};

// Strictly inside: points on an edge or a vertex, and every point of a
// degenerate triangle, are outside.
bool insideTriangleXZ(PointXZ q, PointXZ v1, PointXZ v2, PointXZ v3);

// Height at (x, z) of the plane through triangle t, or noSurfaceBelow when
// (x, z) is not strictly inside its x/z projection. Vertices at y exactly 0
// count as 1e-7.
double triangleHeightAt(const CollisionMesh& mesh, int triangle, double x, double z);

// Which mesh answers a probe at (x, z).
int collisionRegionFor(double x, double z);

// The raw surface search of a ground query over one mesh, with
// limit = level + stepUp. Exposed so tests can check which triangles it picks.
struct SurfaceSearch {
    double below = noSurfaceBelow;  // highest up-facing surface under limit
    int belowTriangle = -1;
    bool found = false;
    double above = noSurfaceAbove;  // lowest surface of any side over limit
    int aboveTriangle = -1;
};
SurfaceSearch searchSurfaces(const CollisionMesh& mesh, double x, double z, double limit);

// --- Queries the car motion makes -------------------------------------------

double groundHeight(CollisionSet& set, int offset, bool dropWhenUnsupported, double x, double y, double z,
                    double stepUp, double dropTolerance);
double groundHeight(int offset, bool dropWhenUnsupported, double x, double y, double z, double stepUp,
                    double dropTolerance);

bool contactAt(CollisionSet& set, double x, double y, double z);
bool contactAt(double x, double y, double z);

void clearContacts(CollisionSet& set);
void clearContacts();

// --- Push boxes ---------------------------------------------------------------

// Appends one active box per object whose name equals textureName: the
// object's mesh bounds moved by its position (scale and rotation not applied).
void buildPushBoxes(CollisionSet& set, const std::string& textureName, const std::vector<SceneObject>& objects);
void buildPushBoxes(const std::string& textureName, const std::vector<SceneObject>& objects);

// Last active box that strictly contains (x, y + 11, z), or -1.
int findPushBox(const CollisionSet& set, double x, double y, double z);
int findPushBox(double x, double y, double z);

void movePushBox(CollisionSet& set, int index, float dx, float dy, float dz);
void movePushBox(int index, float dx, float dy, float dz);

// Moves the current box and, when its centre loses the ground, deactivates it
// and sets fallTiltZ / fallTiltX from three of its corners.
void pushCurrentBox(CollisionSet& set, double dx, double dy, double dz);
void pushCurrentBox(double dx, double dy, double dz);
