// Collision loader: reads the seven collision OBJ files into a collision set.
// Depends on the OBJ reader (assets/mesh.h, loadMesh), which reports files it
// cannot open; a missing file simply leaves a mesh without triangles.
#include "collision/collision.h"

void loadCollisionSet(CollisionSet& set, const std::string& dataFolder) {
    // The push box list starts out empty; the glasses are added after the
    // level has been read.
    set = CollisionSet{};
    for (int i = 0; i < CollisionSet::meshCount; ++i) {
        const std::string fileName =
            dataFolder.empty() ? std::string(collisionFiles[i]) : dataFolder + "/" + collisionFiles[i];
        set.meshes[i] = buildCollisionMesh(loadMesh(fileName));
    }
}

void loadCollisionSet() { loadCollisionSet(collisionSet(), std::string()); }
