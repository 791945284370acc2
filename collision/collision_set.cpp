// Collision set: the process-wide set of collision meshes and the per-triangle
// data derived from a mesh (up-facing flags, x/z rectangles, triangle grid).
// Depends on assets/mesh.h for the Mesh record only (no file reading here).
#include <algorithm>
#include <cmath>

#include "collision/collision.h"

CollisionSet& collisionSet() {
    // Built on first use, so the game's own static initialisation can load it
    // before the entry point whatever the order of the translation units.
    static CollisionSet set;
    return set;
}

void resetCollisionSet() { collisionSet() = CollisionSet{}; }

CollisionMesh buildCollisionMesh(const Mesh& mesh) {
    CollisionMesh record;
    record.blocked = false;
    record.mesh = mesh;
    const int indexCount = mesh.indices ? std::max(mesh.indexCount, 0) : 0;
    const int vertexCount = mesh.positions ? std::max(mesh.positionCount, 0) / 3 : 0;
    record.triangleCount = indexCount / 3;
    record.facesUp.assign(size_t(record.triangleCount), false);
    record.triangleBounds.assign(size_t(record.triangleCount), TriangleBounds{});

    for (int t = 0; t < record.triangleCount; ++t) {
        const int a = mesh.indices[3 * t];
        const int b = mesh.indices[3 * t + 1];
        const int c = mesh.indices[3 * t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            // A face naming a vertex that was never read (an unreadable index
            // in the file) would send every query reading past the positions.
            // It becomes a triangle no query can select.
            record.triangleBounds[t] = {NAN, NAN, NAN, NAN};
            continue;
        }
        const float* p1 = &mesh.positions[3 * a];
        const float* p2 = &mesh.positions[3 * b];
        const float* p3 = &mesh.positions[3 * c];

        // Only the y component of (P2 - P1) x (P3 - P1) matters: the winding
        // decides which side of a floor is its top.
        const double ux = double(p2[0]) - p1[0], uz = double(p2[2]) - p1[2];
        const double vx = double(p3[0]) - p1[0], vz = double(p3[2]) - p1[2];
        record.facesUp[t] = uz * vx - ux * vz > 0.0;

        record.triangleBounds[t] = {
            std::min({double(p1[0]), double(p2[0]), double(p3[0])}),
            std::max({double(p1[0]), double(p2[0]), double(p3[0])}),
            std::min({double(p1[2]), double(p2[2]), double(p3[2])}),
            std::max({double(p1[2]), double(p2[2]), double(p3[2])}),
        };
    }
    record.grid = buildTriangleGrid(record.triangleBounds);
    return record;
}
