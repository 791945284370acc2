// Ground queries: point-in-triangle and plane height, the ground-height query
// the car's wheel and side probes make, the contact query and its reset.
// Depends on collision/collision.h (set, meshes, region table, push boxes).
#include "collision/collision.h"

namespace {

struct Vertex {
    double x, y, z;
};

// False when t is out of range or names a vertex the mesh does not have
// (such triangles carry NaN rectangles and never reach here from a query,
// but the function is public).
bool triangleVertices(const CollisionMesh& m, int t, Vertex (&v)[3]) {
    if (t < 0 || t >= m.triangleCount || !m.mesh.indices || !m.mesh.positions || 3 * t + 2 >= m.mesh.indexCount) {
        return false;
    }
    const int vertexCount = m.mesh.positionCount / 3;
    for (int k = 0; k < 3; ++k) {
        const int i = m.mesh.indices[3 * t + k];
        if (i < 0 || i >= vertexCount) {
            return false;
        }
        v[k] = {m.mesh.positions[3 * i], m.mesh.positions[3 * i + 1], m.mesh.positions[3 * i + 2]};
    }
    return true;
}

}  // namespace

bool insideTriangleXZ(PointXZ q, PointXZ v1, PointXZ v2, PointXZ v3) {
    // Side of q relative to the edge u -> w; zero on the edge's line.
    auto side = [&q](PointXZ u, PointXZ w) { return (q.z - u.z) * (w.x - u.x) - (q.x - u.x) * (w.z - u.z); };
    // Strictly the same side of all three edges: a point on an edge gives a
    // zero product and is outside, so a wheel exactly on a shared edge finds
    // neither of the two triangles.
    const double s = side(v2, v3);
    return s * side(v1, v2) > 0 && s * side(v3, v1) > 0;
}

double triangleHeightAt(const CollisionMesh& mesh, int triangle, double x, double z) {
    Vertex p[3];
    if (!triangleVertices(mesh, triangle, p)) {
        return noSurfaceBelow;
    }
    if (!insideTriangleXZ({x, z}, {p[0].x, p[0].z}, {p[1].x, p[1].z}, {p[2].x, p[2].z})) {
        return noSurfaceBelow;
    }
    // Vertices at exactly y = 0 count as 1e-7: a floor modelled at 0 is found
    // just above it (the world's data is built around that).
    for (Vertex& v : p) {
        if (v.y == 0.0) {
            v.y = 1e-7;
        }
    }
    const double ux = p[1].x - p[0].x, uy = p[1].y - p[0].y, uz = p[1].z - p[0].z;
    const double vx = p[2].x - p[0].x, vy = p[2].y - p[0].y, vz = p[2].z - p[0].z;
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - ux * vz;
    const double nz = ux * vy - uy * vx;
    if (ny == 0.0) {
        // A vertical plane has no height to give. The inside test already
        // rejects such triangles; this only guards against its rounding.
        return noSurfaceBelow;
    }
    return p[0].y - (nx * (x - p[0].x) + nz * (z - p[0].z)) / ny;
}

SurfaceSearch searchSurfaces(const CollisionMesh& mesh, double x, double z, double limit) {
    SurfaceSearch found;
    auto consider = [&](int t) {
        const TriangleBounds& b = mesh.triangleBounds[t];
        if (!(b.minX < x && x < b.maxX && b.minZ < z && z < b.maxZ)) {
            return;
        }
        const double h = triangleHeightAt(mesh, t, x, z);
        // Strict both ways: a surface exactly at the limit is neither climbed
        // nor taken as the one above, and on equal heights the triangle met
        // first stays selected.
        if (h < limit && h > found.below && mesh.facesUp[t]) {
            found.below = h;
            found.belowTriangle = t;
            found.found = true;
        }
        if (h > limit && h < found.above) {
            found.above = h;
            found.aboveTriangle = t;
        }
    };
    if (mesh.grid.columns == 0) {
        for (int t = 0; t < mesh.triangleCount; ++t) {
            consider(t);
        }
    } else {
        // The cell lists every triangle the full scan would accept, once and
        // in ascending order, so the outcome is the same as scanning all.
        const int cell = triangleGridCell(mesh.grid, x, z);
        const int32_t* t = mesh.grid.cellTriangles.data() + mesh.grid.cellStart[cell];
        const int32_t* end = mesh.grid.cellTriangles.data() + mesh.grid.cellStart[cell + 1];
        for (; t != end; ++t) {
            consider(*t);
        }
    }
    return found;
}

double groundHeight(CollisionSet& set, int offset, bool dropWhenUnsupported, double x, double y, double z,
                    double stepUp, double dropTolerance) {
    CollisionMesh& mesh = set.meshes[collisionRegionFor(x, z)];
    const double level = y - offset;
    const SurfaceSearch s = searchSurfaces(mesh, x, z, level + stepUp);

    // A wall: no floor within reach of the probe, but an up-facing surface
    // above it (the top of an obstacle whose footprint is cut out of the
    // floor). The underside of an overhang faces down and lets the car pass.
    double base = s.below;
    if (s.aboveTriangle != -1 && s.below < level - dropTolerance && mesh.facesUp[s.aboveTriangle]) {
        mesh.blocked = true;
        base = level;
    }
    if (s.found) {
        return base + offset;
    }
    // Over a hole the probe sinks, in falling mode, even after meeting a wall.
    return dropWhenUnsupported ? level + offset - 3 : level + offset;
}

double groundHeight(int offset, bool dropWhenUnsupported, double x, double y, double z, double stepUp,
                    double dropTolerance) {
    return groundHeight(collisionSet(), offset, dropWhenUnsupported, x, y, z, stepUp, dropTolerance);
}

bool contactAt(CollisionSet& set, double x, double y, double z) {
    const int box = findPushBox(set, x, y, z);
    if (box != -1) {
        set.currentPushBox = box;  // a miss keeps the box an earlier probe touched
    }
    // The flag belongs to the whole mesh: any wall met by a ground query on
    // it since the last clearContacts is reported here.
    return set.meshes[collisionRegionFor(x, z)].blocked;
}

bool contactAt(double x, double y, double z) { return contactAt(collisionSet(), x, y, z); }

void clearContacts(CollisionSet& set) {
    for (CollisionMesh& mesh : set.meshes) {
        mesh.blocked = false;
    }
    set.currentPushBox = -1;
}

void clearContacts() { clearContacts(collisionSet()); }
