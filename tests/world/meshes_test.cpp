// The generated models as the game reads them: every OBJ loads without a
// message, stays within 16-bit indices and draws triangles; textured models
// keep their three lists parallel (as many normals as positions); every
// texture is an uncompressed TGA with power-of-two sides; the car's shadow
// caster is a closed hull wound outwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "assets/mesh.h"
#include "tests/world/world_data.h"
#include "tests/world/world_files.h"

namespace {

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

std::vector<std::string> filesEndingIn(const std::string& folder, const std::string& ending) {
    std::vector<std::string> out;
    for (const std::string& f : filesBelow(folder))
        if (f.size() > ending.size() && f.compare(f.size() - ending.size(), ending.size(), ending) == 0)
            out.push_back(f);
    return out;
}

TEST(WorldMeshes, EveryModelLoadsCleanlyWithin16BitIndices) {
    const std::string& root = worldDataFolder();
    ASSERT_FALSE(root.empty());
    const auto objs = filesEndingIn(root, ".obj");
    EXPECT_GT(objs.size(), 60u);
    for (const std::string& f : objs) {
        testing::internal::CaptureStdout();
        const Mesh m = loadMesh(root + "/" + f);
        const std::string messages = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(messages.empty()) << f << ": " << messages;
        const int slots = m.positionCount / 3;
        EXPECT_GT(m.indexCount, 0) << f;
        EXPECT_LE(slots, 32767) << f;
        EXPECT_EQ(m.indexCount % 3, 0) << f;
        for (int i = 0; i < m.indexCount; ++i) {
            ASSERT_GE(m.indices[i], 0) << f;
            ASSERT_LT(m.indices[i], slots) << f;
        }
        const ObjCounts c = readObj(root + "/" + f);
        EXPECT_EQ(c.nonTriangles, 0) << f;
        EXPECT_EQ(c.badCorners, 0) << f;
        if (c.vt > 0) {
            EXPECT_GE(c.vn, c.v) << f << ": the game fetches normals by position number";
            EXPECT_EQ(c.vt, c.v) << f;
        }
    }
}

TEST(WorldMeshes, CarAndPawPartsHaveTextureCoordinates) {
    const std::string& root = worldDataFolder();
    for (const char* f : {"beetle/beetle_body.obj", "beetle/beetle_rad.obj", "beetle/glas.obj", "cat/pfote01.obj",
                          "cat/pfote02.obj", "cat/pfote03.obj", "cat/toe01.obj", "cat/toe02.obj", "cat/toe03.obj",
                          "cat/toe04.obj", "cat/toe05.obj", "cat/nail05.obj"}) {
        const Mesh m = loadMesh(root + "/models/" + f);
        EXPECT_TRUE(m.hasTexCoords) << f;
        EXPECT_GT(m.indexCount, 0) << f;
    }
}

TEST(WorldMeshes, EveryTextureIsAnUncompressedPowerOfTwoTga) {
    const std::string& root = worldDataFolder();
    const auto tgas = filesEndingIn(root, ".tga");
    EXPECT_GT(tgas.size(), 60u);
    for (const std::string& f : tgas) {
        const TgaHeader h = readTgaHeader(root + "/" + f);
        ASSERT_TRUE(h.opened) << f;
        EXPECT_EQ(h.imageType, 2) << f;
        EXPECT_TRUE(h.bitsPerPixel == 24 || h.bitsPerPixel == 32) << f;
        EXPECT_TRUE(isPowerOfTwo(h.width) && isPowerOfTwo(h.height)) << f << ": " << h.width << " x " << h.height;
    }
}

// Every edge of the hull is met once in each direction: closed, and every
// face wound the same way round.
TEST(WorldMeshes, TheShadowCasterIsClosedAndWoundOutwards) {
    const ObjCounts c = readObj(worldDataFolder() + "/models/beetle/beetle_shadowCaster.obj");
    ASSERT_TRUE(c.opened);
    ASSERT_GT(c.triangles.size(), 0u);
    std::map<std::pair<int, int>, int> edges;
    for (size_t i = 0; i < c.triangles.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++edges[{c.triangles[i + k], c.triangles[i + (k + 1) % 3]}];
    for (const auto& [edge, n] : edges) {
        EXPECT_EQ(n, 1) << "edge " << edge.first << "-" << edge.second;
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "edge " << edge.first << "-" << edge.second;
    }
    // Outwards: the signed volume is positive.
    double volume = 0;
    for (size_t i = 0; i < c.triangles.size(); i += 3) {
        const float* a = &c.positions[3 * c.triangles[i]];
        const float* b = &c.positions[3 * c.triangles[i + 1]];
        const float* d = &c.positions[3 * c.triangles[i + 2]];
        volume += a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0]) +
                  a[2] * (b[0] * d[1] - b[1] * d[0]);
    }
    EXPECT_GT(volume, 0);
}

}  // namespace
