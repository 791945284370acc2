// Fuzz target: a collision mesh built from fuzzed OBJ text, its triangle grid,
// and ground, contact and push-box queries at fuzzed points. The grid is only
// a speed-up, so every answer must be bit for bit the answer of a full scan of
// the same mesh; the grid itself must list every triangle a point can select.
//
// Input layout: OBJ text, then a backslash and one more byte, then the query
// bytes (FuzzedDataProvider's string convention, so seeds are readable text).
// Depends on collision (queries, grid) and assets (the OBJ reader).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "assets/obj_reader.h"
#include "collision/collision.h"
#include "tests/assets/fuzz/fuzz_check.h"

namespace {

bool sameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

bool sameCorners(const PushBox& a, const PushBox& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::bit_cast<uint32_t>(a.min[axis]) != std::bit_cast<uint32_t>(b.min[axis])) return false;
        if (std::bit_cast<uint32_t>(a.max[axis]) != std::bit_cast<uint32_t>(b.max[axis])) return false;
    }
    return true;
}

// The same mesh in every region, so that a point anywhere meets it.
CollisionSet setOf(const CollisionMesh& mesh) {
    CollisionSet set;
    for (CollisionMesh& slot : set.meshes) slot = mesh;
    return set;
}

void checkGrid(const CollisionMesh& mesh) {
    const TriangleGrid& grid = mesh.grid;
    FUZZ_CHECK(grid.columns >= 1 && grid.rows >= 1);
    const std::size_t cells = std::size_t(grid.columns) * grid.rows;
    FUZZ_CHECK(grid.cellStart.size() == cells + 1);
    FUZZ_CHECK(grid.cellStart.front() == 0);
    FUZZ_CHECK(std::size_t(grid.cellStart.back()) == grid.cellTriangles.size());
    for (std::size_t cell = 0; cell < cells; ++cell) {
        FUZZ_CHECK(grid.cellStart[cell] <= grid.cellStart[cell + 1]);
        for (int32_t k = grid.cellStart[cell]; k < grid.cellStart[cell + 1]; ++k) {
            FUZZ_CHECK(grid.cellTriangles[k] >= 0 && grid.cellTriangles[k] < mesh.triangleCount);
            // Ascending and without repeats: ties are decided by list order.
            if (k > grid.cellStart[cell]) FUZZ_CHECK(grid.cellTriangles[k - 1] < grid.cellTriangles[k]);
        }
    }
}

// A coordinate where faults live: on a vertex, on an edge, inside a triangle,
// on a grid line, just beside any of these, or anything at all.
double pickCoordinate(FuzzedDataProvider& in, const CollisionMesh& mesh, int axis) {
    const Mesh& m = mesh.mesh;
    const int vertexCount = m.positions ? m.positionCount / 3 : 0;
    auto vertex = [&](int pick) { return double(m.positions[3 * (pick % vertexCount) + axis]); };
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
        if (vertexCount > 0) return vertex(in.ConsumeIntegral<uint16_t>());
        break;
    case 1:
        if (vertexCount > 0) {
            const double a = vertex(in.ConsumeIntegral<uint16_t>());
            const double b = vertex(in.ConsumeIntegral<uint16_t>());
            const double t = in.ConsumeIntegralInRange(0, 8) / 8.0;
            return a + (b - a) * t;
        }
        break;
    case 2: {
        const TriangleGrid& g = mesh.grid;
        const double origin = axis == 0 ? g.originX : g.originZ;
        const double perUnit = axis == 0 ? g.cellsPerUnitX : g.cellsPerUnitZ;
        const int line = in.ConsumeIntegralInRange(-1, 2049);
        return perUnit > 0.0 ? origin + line / perUnit : origin + line;
    }
    case 3:
        if (vertexCount > 0)
            return std::nextafter(vertex(in.ConsumeIntegral<uint16_t>()), in.ConsumeBool() ? INFINITY : -INFINITY);
        break;
    case 4: return in.ConsumeIntegralInRange(-4096, 4096) * 0.125;
    default: {
        constexpr double odd[] = {NAN, INFINITY, -INFINITY, 0.0, -0.0};
        if (in.ConsumeBool()) return odd[in.ConsumeIntegralInRange(0, 4)];
        break;
    }
    }
    return in.ConsumeFloatingPoint<double>();
}

void checkSearch(const CollisionMesh& indexed, const CollisionMesh& scanned, double x, double z, double limit) {
    const SurfaceSearch a = searchSurfaces(indexed, x, z, limit);
    const SurfaceSearch b = searchSurfaces(scanned, x, z, limit);
    FUZZ_CHECK(a.found == b.found);
    FUZZ_CHECK(a.belowTriangle == b.belowTriangle);
    FUZZ_CHECK(a.aboveTriangle == b.aboveTriangle);
    FUZZ_CHECK(sameBits(a.below, b.below));
    FUZZ_CHECK(sameBits(a.above, b.above));

    // Stronger than agreement: the point's cell lists every triangle whose
    // rectangle strictly holds it.
    const TriangleGrid& g = indexed.grid;
    const int cell = triangleGridCell(g, x, z);
    FUZZ_CHECK(cell >= 0 && cell < g.columns * g.rows);
    const int32_t* first = g.cellTriangles.data() + g.cellStart[cell];
    const int32_t* last = g.cellTriangles.data() + g.cellStart[cell + 1];
    for (int t = 0; t < indexed.triangleCount; ++t) {
        const TriangleBounds& r = indexed.triangleBounds[t];
        if (r.minX < x && x < r.maxX && r.minZ < z && z < r.maxZ) FUZZ_CHECK(std::binary_search(first, last, t));
    }
}

void checkPush(CollisionSet& indexed, CollisionSet& scanned, FuzzedDataProvider& in, const CollisionMesh& mesh) {
    PushBox box;
    for (int axis = 0; axis < 3; ++axis) {
        const double a = pickCoordinate(in, mesh, axis);
        const double size = in.ConsumeIntegralInRange(0, 64) * 0.25;
        box.min[axis] = float(a);
        box.max[axis] = float(a + size);
    }
    indexed.pushBoxes.assign(1, box);
    scanned.pushBoxes.assign(1, box);
    indexed.currentPushBox = scanned.currentPushBox = 0;
    const double dx = in.ConsumeIntegralInRange(-16, 16) * 0.25;
    const double dz = in.ConsumeIntegralInRange(-16, 16) * 0.25;
    pushCurrentBox(indexed, dx, 0.0, dz);
    pushCurrentBox(scanned, dx, 0.0, dz);
    const PushBox& a = indexed.pushBoxes[0];
    const PushBox& b = scanned.pushBoxes[0];
    FUZZ_CHECK(a.active == b.active);
    FUZZ_CHECK(sameCorners(a, b));
    FUZZ_CHECK(indexed.fallTiltX == scanned.fallTiltX && indexed.fallTiltZ == scanned.fallTiltZ);
    FUZZ_CHECK(indexed.fallTiltX % 90 == 0 && std::abs(indexed.fallTiltX) <= 90);
    FUZZ_CHECK(indexed.fallTiltZ % 90 == 0 && std::abs(indexed.fallTiltZ) <= 90);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    FuzzedDataProvider in(data, size);
    const std::string text = in.ConsumeRandomLengthString(1u << 20);

    Mesh mesh;
    assets::parseObjText(mesh, text);
    const CollisionMesh indexed = buildCollisionMesh(mesh);
    FUZZ_CHECK(indexed.triangleCount == std::max(mesh.indexCount, 0) / 3);
    FUZZ_CHECK(int(indexed.facesUp.size()) == indexed.triangleCount);
    FUZZ_CHECK(int(indexed.triangleBounds.size()) == indexed.triangleCount);
    checkGrid(indexed);
    CollisionMesh scanned = indexed;
    scanned.grid = TriangleGrid{};

    CollisionSet indexedSet = setOf(indexed);
    CollisionSet scannedSet = setOf(scanned);
    for (int query = 0; query < 64 && in.remaining_bytes() > 0; ++query) {
        const double x = pickCoordinate(in, indexed, 0);
        const double z = pickCoordinate(in, indexed, 2);
        const double y = in.ConsumeBool() ? pickCoordinate(in, indexed, 1) : in.ConsumeIntegralInRange(-64, 64) * 0.5;

        if (in.ConsumeIntegralInRange(0, 7) == 0) {
            checkPush(indexedSet, scannedSet, in, indexed);
            continue;
        }
        const double limit = y + in.ConsumeIntegralInRange(-8, 8) * 0.5;
        checkSearch(indexed, scanned, x, z, limit);
        for (int t : {in.ConsumeIntegral<int>(), int(in.ConsumeIntegralInRange<uint16_t>(0, 0x7fff))}) {
            FUZZ_CHECK(sameBits(triangleHeightAt(indexed, t, x, z), triangleHeightAt(scanned, t, x, z)));
        }

        // The car's probes: wheel probes (offset 10, step 2) and side probes,
        // with and without falling mode, then the contact they leave behind.
        const int offset = in.ConsumeIntegralInRange(-20, 20);
        const bool drop = in.ConsumeBool();
        const double stepUp = in.ConsumeIntegralInRange(0, 16) * 0.5;
        const double tolerance = in.ConsumeIntegralInRange(0, 16) * 0.5;
        const double a = groundHeight(indexedSet, offset, drop, x, y, z, stepUp, tolerance);
        const double b = groundHeight(scannedSet, offset, drop, x, y, z, stepUp, tolerance);
        FUZZ_CHECK(sameBits(a, b));
        FUZZ_CHECK(contactAt(indexedSet, x, y, z) == contactAt(scannedSet, x, y, z));
        FUZZ_CHECK(indexedSet.currentPushBox == scannedSet.currentPushBox);
        if (in.ConsumeIntegralInRange(0, 3) == 0) {
            clearContacts(indexedSet);
            clearContacts(scannedSet);
        }
    }
    return 0;
}
