// Loading the seven collision files through the OBJ reader: tiny OBJ files
// written to a temporary folder, one of them missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "collision/collision.h"

namespace {

namespace fs = std::filesystem;

// A square floor 0..20 x 0..20 (or shifted) at the given height, two triangles.
std::string floorObj(double x0, double z0, double y, bool facingUp) {
    std::string obj = "# collision test floor\n";
    // Vertices 2 and 3 must stay the ends of the shared diagonal, because the face lines below
    // name the corners by this order.
    for (auto [x, z] :
         {std::pair{x0, z0}, std::pair{x0, z0 + 20}, std::pair{x0 + 20, z0}, std::pair{x0 + 20, z0 + 20}}) {
        obj += "v " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
    }
    // Corners 1 2 3 run along +z and then over to +x, which gives a normal towards +y. Swapping
    // two corners in each face turns it downwards.
    obj += facingUp ? "f 1 2 3\nf 3 2 4\n" : "f 1 3 2\nf 3 4 2\n";
    return obj;
}

class CollisionLoader : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep the folder unique, so tests run in parallel processes
        // don't delete each other's files.
        root_ = fs::temp_directory_path() /
                ("roomdrive-collision-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::create_directories(root_ / "models" / "collision");
        // Mesh 4 ("part5.obj") is left out on purpose.
        write(0, floorObj(-10, -20, 10, true));
        write(1, floorObj(-10, -200, 20, false));
        write(2, floorObj(30, -200, 0, true));
        write(3, floorObj(120, -200, 5, true) + "f 1 2\n");  // a trailing partial face
        write(5, floorObj(30, -100, 8, true));
        write(6, floorObj(140, -420, 10, true));
        previous_ = fs::current_path();
    }
    void TearDown() override {
        // A test may have made the folder its working directory, so it is left before it is
        // deleted.
        fs::current_path(previous_);
        fs::remove_all(root_);
        resetCollisionSet();
    }
    // The stream is a temporary, so the file is closed and complete when the call returns. The
    // folder must exist already, since a stream creates none.
    void write(int mesh, const std::string& text) { std::ofstream(root_ / collisionFiles[mesh]) << text; }

    fs::path root_;
    fs::path previous_;
};

void expectLoaded(CollisionSet& set) {
    const int triangles[] = {2, 2, 2, 2, 0, 2, 2};
    for (int m = 0; m < CollisionSet::meshCount; ++m) {
        EXPECT_EQ(set.meshes[m].triangleCount, triangles[m]) << collisionFiles[m];
        EXPECT_FALSE(set.meshes[m].blocked);
    }
    EXPECT_TRUE(set.meshes[0].facesUp[0]);
    EXPECT_TRUE(set.meshes[0].facesUp[1]);
    EXPECT_FALSE(set.meshes[1].facesUp[0]);
    // Two whole faces give 6 indices and the partial one 2 more; 8 / 3 still makes 2 triangles.
    EXPECT_EQ(set.meshes[3].mesh.indexCount, 8);
    EXPECT_EQ(set.meshes[0].triangleBounds[0].minX, -10);
    EXPECT_EQ(set.meshes[0].triangleBounds[0].maxZ, 0);
    EXPECT_TRUE(set.pushBoxes.empty());
    EXPECT_EQ(set.currentPushBox, -1);

    // Each region answers from its own file.
    EXPECT_EQ(groundHeight(set, -10, true, 3, 0, -15.5, 0.5, 0.5), 0);              // mesh 0 at 10
    // Where a floor is found the answer is its height plus the offset, as 5 - 10 = -5 for mesh 3.
    // With none found and falling on, it is y - 3.
    EXPECT_EQ(groundHeight(set, -10, true, 3, 0, -185.5, 0.5, 0.5), -3);            // mesh 1 faces down
    EXPECT_EQ(groundHeight(set, -10, true, 33, -10, -185.5, 0.5, 0.5), 1e-7 - 10);  // mesh 2 at 0
    EXPECT_EQ(groundHeight(set, -10, true, 123, -5, -185.5, 0.5, 0.5), -5);         // mesh 3 at 5
    EXPECT_EQ(groundHeight(set, -10, true, 170, 0, -80, 0.5, 0.5), -3);             // mesh 4 missing
    EXPECT_EQ(groundHeight(set, -10, true, 33, -2, -85.5, 0.5, 0.5), -2);           // mesh 5 at 8
    EXPECT_EQ(groundHeight(set, -10, true, 143, 0, -405.5, 0.5, 0.5), 0);           // mesh 6 at 10
}

TEST_F(CollisionLoader, ReadsTheSevenFilesFromTheWorkingDirectory) {
    collisionSet().pushBoxes.push_back(PushBox{});
    collisionSet().currentPushBox = 0;
    // Mesh 4 has no file here, so this flag shows that loading also resets a mesh it can't read.
    collisionSet().meshes[4].blocked = true;
    fs::current_path(root_);
    loadCollisionSet();
    expectLoaded(collisionSet());
}

TEST_F(CollisionLoader, ReadsFromAGivenDataFolder) {
    CollisionSet set;
    loadCollisionSet(set, root_.string());
    expectLoaded(set);
    // This also relies on TearDown emptying the process-wide set after each test.
    EXPECT_EQ(collisionSet().meshes[0].triangleCount, 0) << "the process-wide set is untouched";
}

TEST_F(CollisionLoader, MissingFolderGivesEmptyMeshes) {
    CollisionSet set;
    loadCollisionSet(set, (root_ / "nowhere").string());
    for (const CollisionMesh& mesh : set.meshes) {
        EXPECT_EQ(mesh.triangleCount, 0);
    }
    // Falling is off, so with no floor the probe keeps its y of 4.
    EXPECT_EQ(groundHeight(set, -10, false, 3, 4, 5, 0.5, 0.5), 4);
}

}  // namespace
