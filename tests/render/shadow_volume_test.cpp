// Shadow-volume quads for small closed meshes and a lamp: which triangles face
// the lamp, three quads for each, the extrusion, the cancelling of shared
// edges, and the degenerate and malformed cases that must emit nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "render/shadow_volume.h"

namespace {

// A caster over plain arrays kept alive by the test.
struct TestMesh {
    // Three floats for each vertex; the indices below count vertices, not floats.
    std::vector<float> positions;
    std::vector<int16_t> indices;
    // The caster only borrows the two arrays, so the mesh must outlive it and its vectors must not
    // grow while it is in use.
    ShadowCaster caster() const {
        ShadowCaster c;
        c.positions = positions.data();
        c.indices = indices.data();
        c.indexCount = static_cast<int32_t>(indices.size());
        c.vertexCount = static_cast<int32_t>(positions.size() / 3);
        return c;
    }
};

// The unit cube [0, 1]^3 with shared corners, faces wound outwards.
TestMesh unitCube() {
    TestMesh m;
    // The bits of a corner's number are its coordinates: 4 is x, 2 is y and 1 is z, so corner 6 is
    // (1, 1, 0). The face table below relies on this numbering.
    for (int bits = 0; bits < 8; ++bits) {
        m.positions.push_back((bits & 4) ? 1.0f : 0.0f);
        m.positions.push_back((bits & 2) ? 1.0f : 0.0f);
        m.positions.push_back((bits & 1) ? 1.0f : 0.0f);
    }
    // The faces in the order x = 0, x = 1, y = 0, y = 1, z = 0, z = 1. The order of corners within
    // a row sets the winding: 0, 1, 3 gives the normal (-1, 0, 0), which points out of the cube.
    // Reversing a row would turn that face away from lamps outside it.
    const int sides[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& s : sides) {
        // Each face is split along the diagonal from its first to its third corner. The two
        // triangles run along that diagonal in opposite directions, so its quads cancel when both
        // face the lamp.
        for (int k : {s[0], s[1], s[2], s[0], s[2], s[3]}) m.indices.push_back(static_cast<int16_t>(k));
    }
    return m;
}

// A tetrahedron standing on y = 0 with its apex up, wound outwards.
TestMesh tetrahedron() {
    TestMesh m;
    m.positions = {0, 0, 0, 2, 0, 0, 1, 0, -2, 1, 2, -1};
    m.indices = {0, 2, 1, 0, 1, 3, 1, 2, 3, 2, 0, 3};
    return m;
}

int quadsFor(const TestMesh& mesh, Vec3 lamp, std::vector<ShadowQuad>& out) {
    // One slot for each index is enough for the worst case, as a triangle has three indices and
    // gives at most three quads. The unused slots are cut off after the call.
    out.assign(mesh.indices.size(), ShadowQuad{});
    const int n = shadowQuads(mesh.caster(), lamp, shadowExtrusion, out);
    out.resize(n);
    return n;
}

// Edges whose quads do not cancel against an opposite quad: the silhouette.
int uncancelledEdges(const std::vector<ShadowQuad>& quads) {
    // Counts directed edges, from corner 0 to corner 3 of a quad. The coordinates are compared
    // exactly, so edges match only when their corners have equal values.
    std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> count;
    auto key = [](const Vec3& v) { return std::make_tuple(v.x, v.y, v.z); };
    for (const ShadowQuad& q : quads) count[{key(q.corners[0]), key(q.corners[3])}] += 1;
    int remaining = 0;
    for (const auto& [edge, n] : count) {
        const auto reversed = std::make_pair(edge.second, edge.first);
        const auto it = count.find(reversed);
        // Each direction loses as many as run the other way: with a-b twice and b-a once, a-b
        // leaves 1 and b-a leaves 0.
        remaining += n - (it == count.end() ? 0 : std::min(n, it->second));
    }
    return remaining;
}

// The expected numbers follow from the shared edges. A lamp above a cube corner sees three faces,
// so 6 triangles and 18 quads; the 3 diagonals and the 3 edges between those faces cancel as 6
// pairs, which leaves 18 - 12 = 6. From straight above only the top counts: 6 quads, less one
// diagonal pair, leave 4.
TEST(ShadowVolume, LampFacingTrianglesGiveThreeQuadsEach) {
    struct Case {
        const char* name;
        TestMesh mesh;
        Vec3 lamp;
        int facing;      // lamp-facing triangles
        int silhouette;  // edges left after the shared ones cancel
    };
    const Case cases[] = {
        {"cube, lamp straight above", unitCube(), {0.5f, 10, 0.5f}, 2, 4},
        {"cube, lamp above a corner", unitCube(), {10, 10, 10}, 6, 6},
        {"cube, lamp beside it", unitCube(), {-10, 0.5f, 0.5f}, 2, 4},
        {"tetrahedron, lamp above", tetrahedron(), {1, 20, -1}, 3, 3},
        {"tetrahedron, lamp below the floor", tetrahedron(), {1, -20, -1}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ShadowQuad> quads;
        EXPECT_EQ(quadsFor(c.mesh, c.lamp, quads), 3 * c.facing);
        EXPECT_EQ(uncancelledEdges(quads), c.silhouette);
        // Dropping the cancelling pairs leaves exactly the silhouette.
        const int kept = dropCancellingQuads(quads);
        EXPECT_EQ(kept, c.silhouette);
        // The survivors stand at the front of the vector and its size is left to the caller, so
        // the tail has to be cut before the edges are counted again.
        quads.resize(static_cast<size_t>(kept));
        EXPECT_EQ(uncancelledEdges(quads), c.silhouette);
    }
}

TEST(ShadowVolume, OnlyExactlyReversedQuadsCancel) {
    // The edge runs from a to b; ea and eb are the far ends below them. The point other replaces
    // eb to give the same edge a different far end.
    const Vec3 a{0, 0, 0}, b{1, 0, 0}, ea{0, -5, 0}, eb{5, -5, 0}, other{5, -6, 0};
    // Reversed means all four corners in the opposite order, so the far ends change places along
    // with the near ones.
    const ShadowQuad ab{{a, ea, eb, b}}, ba{{b, eb, ea, a}};
    const ShadowQuad baOtherExtrusion{{b, other, ea, a}};
    const ShadowQuad cd{{Vec3{0, 0, 1}, Vec3{0, -5, 5}, Vec3{5, -5, 5}, Vec3{1, 0, 1}}};
    // NaN is neither equal to nor less than any number, itself included, so corners holding it
    // cannot be matched or put in order by value. Such quads must stay, and must not disturb the
    // ordinary quad between them.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ShadowQuad broken{{Vec3{nan, 0, 0}, Vec3{0, nan, 0}, Vec3{0, 0, nan}, Vec3{nan, nan, nan}}};
    struct Case {
        const char* name;
        std::vector<ShadowQuad> quads;
        std::vector<int> kept;  // indices into quads, in order
    };
    const Case cases[] = {
        {"a pair around one other", {ab, cd, ba}, {1}},
        {"same direction twice", {ab, ab}, {0, 1}},
        {"three over one edge: one pair goes", {ab, ba, ab}, {2}},
        {"two pairs over one edge", {ba, ab, ab, ba}, {}},
        {"reversed edge, other extrusion", {ab, baOtherExtrusion}, {0, 1}},
        {"corners that are not numbers", {broken, ab, broken}, {0, 1, 2}},
        {"nothing", {}, {}},
    };
    // Compares bytes, because with == a quad holding NaN would differ even from its own copy.
    auto same = [](const ShadowQuad& x, const ShadowQuad& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call rearranges its argument, so it works on a copy and the case keeps the originals
        // to compare with.
        std::vector<ShadowQuad> quads = c.quads;
        const int kept = dropCancellingQuads(quads);
        // Has to stop the test on a mismatch, since the loop below uses kept as its bound for
        // indexing c.kept.
        ASSERT_EQ(kept, static_cast<int>(c.kept.size()));
        for (int i = 0; i < kept; ++i) EXPECT_TRUE(same(quads[i], c.quads[c.kept[i]])) << "quad " << i;
    }
}

// Fixes the corner order of a quad: edge start, its extrusion, the extrusion of the edge's end,
// the edge's end. The three quads follow the triangle's edges 0-1, 1-2 and 2-0.
TEST(ShadowVolume, QuadsRunFromTheEdgeToItsExtrusionAwayFromTheLamp) {
    TestMesh mesh;
    mesh.positions = {0, 0, 0, 0, 0, 1, 1, 0, 0};  // facing +y
    mesh.indices = {0, 1, 2};
    const Vec3 lamp{0, 4, 0};
    std::vector<ShadowQuad> quads;
    ASSERT_EQ(quadsFor(mesh, lamp, quads), 3);
    // X(v) = L + 5 (v - L).
    auto extruded = [&](float x, float y, float z) {
        return Vec3{lamp.x + 5 * (x - lamp.x), lamp.y + 5 * (y - lamp.y), lamp.z + 5 * (z - lamp.z)};
    };
    const Vec3 p[3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    for (int e = 0; e < 3; ++e) {
        const Vec3& a = p[e];
        // The remainder closes the triangle: after corner 2 comes corner 0.
        const Vec3& b = p[(e + 1) % 3];
        const Vec3 expected[4] = {a, extruded(a.x, a.y, a.z), extruded(b.x, b.y, b.z), b};
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(quads[e].corners[k].x, expected[k].x) << "edge " << e << " corner " << k;
            EXPECT_FLOAT_EQ(quads[e].corners[k].y, expected[k].y) << "edge " << e << " corner " << k;
            EXPECT_FLOAT_EQ(quads[e].corners[k].z, expected[k].z) << "edge " << e << " corner " << k;
        }
    }
    // A plain number as a check on the helper above: 4 + 5 * (0 - 4) = -16.
    EXPECT_FLOAT_EQ(quads[0].corners[1].y, -16.0f);
}

TEST(ShadowVolume, TrianglesThatEmitNothing) {
    struct Case {
        const char* name;
        std::vector<float> positions;
        std::vector<int16_t> indices;
    };
    // The lamp used below stands at y = 5 over these flat triangles, so a valid one facing up
    // would give three quads. The third case has the normal (0, -1, 0) and is turned away. Both
    // bad indices sit beside valid ones, so a triangle has to be dropped whole when any one of its
    // corners lies outside 0 to 2.
    const Case cases[] = {
        {"zero area (two equal corners)", {0, 0, 0, 1, 0, 0, 1, 0, 0}, {0, 1, 2}},
        {"zero area (three corners on a line)", {0, 0, 0, 1, 0, 0, 2, 0, 0}, {0, 1, 2}},
        {"facing away from the lamp", {0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 1, 2}},
        {"index beyond the vertices", {0, 0, 0, 0, 0, 1, 1, 0, 0}, {0, 1, 3}},
        {"negative index", {0, 0, 0, 0, 0, 1, 1, 0, 0}, {0, -1, 2}},
        {"incomplete triangle", {0, 0, 0, 0, 0, 1, 1, 0, 0}, {0, 1}},
        {"no triangles", {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        TestMesh mesh{c.positions, c.indices};
        std::vector<ShadowQuad> quads;
        EXPECT_EQ(quadsFor(mesh, {0.3f, 5, 0.3f}, quads), 0) << c.name;
    }
}

TEST(ShadowVolume, NeverWritesPastTheOutputSpan) {
    const TestMesh cube = unitCube();
    // Room for one triangle's three quads and one more. The fourth slot stays unused, because a
    // triangle with only some of its quads would leave the volume open.
    std::vector<ShadowQuad> out(4);
    // Six lamp-facing triangles want eighteen quads; only whole triangles fit.
    EXPECT_EQ(shadowQuads(cube.caster(), {10, 10, 10}, shadowExtrusion, out), 3);
    EXPECT_EQ(shadowQuads(cube.caster(), {10, 10, 10}, shadowExtrusion, {}), 0);
}

// A default-made caster counts as having no triangles, even with room for three quads in the
// output.
TEST(ShadowVolume, EmptyCasterGivesNoQuads) {
    const ShadowCaster empty;
    std::vector<ShadowQuad> out(3);
    EXPECT_EQ(shadowQuads(empty, {0, 10, 0}, shadowExtrusion, out), 0);
}

TEST(ShadowVolume, CasterRecordPointsIntoTheMesh) {
    Mesh mesh;
    // Counts floats, not vertices: 9 here becomes a vertexCount of 3 in the caster.
    mesh.positionCount = 9;
    mesh.positions = std::shared_ptr<float[]>(new float[9]{0, 0, 0, 0, 0, 1, 1, 0, 0});
    mesh.indexCount = 3;
    mesh.indices = std::shared_ptr<int16_t[]>(new int16_t[3]{0, 1, 2});
    const ShadowCaster c = casterOf(mesh);
    EXPECT_EQ(c.positions, mesh.positions.get());
    EXPECT_EQ(c.indices, mesh.indices.get());
    EXPECT_EQ(c.indexCount, 3);
    EXPECT_EQ(c.vertexCount, 3);
    EXPECT_EQ(c.displayList, -1);
    // Only the counts are looked at, as the temporary mesh is gone after this statement.
    const ShadowCaster none = casterOf(Mesh{});
    EXPECT_EQ(none.indexCount, 0);
    EXPECT_EQ(none.vertexCount, 0);
}

}  // namespace
